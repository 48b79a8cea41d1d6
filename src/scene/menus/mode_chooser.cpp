/*
 * Builds the popup in which the player picks one of three game modes, and hooks it to the menu
 * button passed in. A ModePopup on the popup root receives the clicks: a card starts its mode
 * through a member pointer from its ModeCard. The score labels go back to the same ModePopup.
 */
#include "menus/main_panel.h"
#include "scene/menus/menu_parts.h"

namespace quindle {
namespace {

using namespace theme;

// The operation doubles as the card's object name. A ModeCard is a temporary that ends with the
// AddCard call, so handlers may take its member pointer by value but must not refer to the struct.
struct ModeCard {
  const char* operation;
  void (ModePopup::*start)();
  const char* picture;
  const char* title;
  const char* description;
};

// The whole card is the button. Answers the label of its best score.
Text& AddCard(Object& sheet, float y, ModePopup& chooser, const ModeCard& mode) {
  Object& card = Card(sheet, mode.operation, At(0, y, 980, 400));
  card.Add<Button>().onClick.Add(&chooser, mode.start);
  Picture(card, "Picture", MenuSprite(mode.picture), At(-274, 4, 386, 340));
  Label(card, "Title", mode.title, At(206, 132, 510, 80), kHeading.Sized(66).Aligned(Align::Left));
  Label(card, "Description", mode.description, At(206, 24, 510, 136),
        kBody.Sized(38).Aligned(Align::Left));

  Object& best = Pill(card, "Best", At(126, -116, 350, 84), kSand);
  Picture(best, "Cup", MenuSprite("leaderboard"), At(Anchor::Left, 50, 0, 64, 64));
  // This mark is just a picture without a Button of its own; the click belongs to the card.
  Object& play = card.AddChild("PlayMark", At(394, -112, 130, 130));
  play.Add<Image>(Sprite("ui/round_button"), kGreen);
  Icon(play, "play", 2, 4, 76);
  return Label(best, "Score", "0", Fill(96, 0, 24, 0), kHeading.Sized(50));
}

}  // namespace

void BuildModeChooser(Stage& stage, Button& entry) {
  const PopupParts popup = Popup(stage.menuRoot, "ModePopup", "Game Modes", {1060, 1440}, kSky);
  auto& chooser = popup.root.Add<ModePopup>();
  entry.onClick.Add(&chooser, [&chooser] { chooser.OpenModePopup(true); });

  // The cards are 400 high and placed 430 apart (390, -40, -470), which leaves gaps of 30.
  chooser.scoreClassic = AddCard(popup.sheet, 390, chooser,
                                 {"ModeClassic", &ModePopup::ModeClassic, "mode_classic", "Classic",
                                  "The rows never stop. Collect balls and hold out!"});
  chooser.score100Ball = AddCard(popup.sheet, -40, chooser,
                                 {"Mode100Ball", &ModePopup::Mode100Ball, "mode_100_balls",
                                  "100 Balls", "One shot, a hundred balls. Make it count!"});
  chooser.scoreGravity = AddCard(popup.sheet, -470, chooser,
                                 {"ModeGravity", &ModePopup::ModeGravity, "mode_gravity", "Gravity",
                                  "Balls fall and bounce. The bricks rise from below!"});
}

}  // namespace quindle
