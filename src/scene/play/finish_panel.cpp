/*
 * Builds the one window that serves both as the pause menu and as the result of a game. Two forms,
 * HeaderPause and HeaderFinish, lie on the same sheet with a shared set of buttons, and the finish
 * form stacks a title group for each mode on common places. What is in view is not decided here:
 * FinishPanel is handed the objects, sprites, colours and two window heights to work with, while
 * the two large buttons call PlayUI.
 */
#include "play/finish_panel.h"

#include "engine/render/particles.h"
#include "scene/play/play_screen.h"

namespace quindle::play_screen {
namespace {

using namespace theme;

constexpr float kWidth = 980;

// From the top of the sheet: the tinted plate, the stars or a picture, and a line of score.
Placement PlatePlace() { return At(Anchor::Top, 0, -225, 860, 210); }
Placement StagePlace() { return At(Anchor::Top, 0, -520, 860, 330); }
Placement ScorePlace() { return At(Anchor::Top, 0, -760, 620, 100); }

// Returns the ribbon's text, not the ribbon. BuildLevelTitles climbs from it to the parent to
// reach the ribbon's Image, so the text has to stay a direct child of that object.
Text& Banner(Object& parent, std::string title, Color color) {
  return *Ribbon(parent, "Ribbon", std::move(title), At(Anchor::Top, 0, 10, 820, 190), color)
              .GetInChildren<Text>();
}

struct Title {
  Object& root;
  Text& banner;
  // Empty, over the tinted plate.
  Object& plate;
};

Title ModeTitle(FinishPanel& panel, std::string name, std::string words, Color color) {
  Object& root = panel.HeaderFinish->AddChild(std::move(name), Fill());
  return {root, Banner(root, std::move(words), color), root.AddChild("Plate", PlatePlace())};
}

// Right-aligned up to x = -30, while PlateNumber is left-aligned from x = 10, so word and number
// meet near the middle whatever their lengths.
Text& PlateWords(Object& plate) {
  return Label(plate, "Status", "", At(-200, 0, 340, 180),
               kHeading.Sized(68).Aligned(Align::Right));
}

Text& PlateNumber(Object& plate, const TextStyle& style) {
  return Label(plate, "Number", "", At(200, 0, 380, 200), style.Sized(150).Aligned(Align::Left));
}

Text& ScoreLine(Object& parent, std::string caption) {
  Object& line = Pill(parent, caption + "Line", ScorePlace(), kSand);
  Label(line, "Caption", caption, Fill(50, 0, 380, 0), kNote.Sized(50).Aligned(Align::Left));
  return Label(line, caption, "", Fill(240, 0, 50, 0), kHeading.Aligned(Align::Right));
}

// A star lands in its socket each time it is shown.
class StarLanding : public Component {
 public:
  void OnShow() override {
    // Shown again in mid-landing, the star would have two tweens pulling at one scale, so the old
    // one goes first.
    tween::Kill(object());
    object().SetLocalScale(2.2f);
    tween::Scale(object(), 1, 0.45f).SetEase(Ease::OutBounce);
  }
};

// The window springs up each time it is shown. In real time, since it may be the pause.
class Entrance : public Component {
 public:
  void OnShow() override {
    tween::Kill(object());
    object().SetLocalScale(0.8f);
    tween::Scale(object(), 1, 0.3f).SetEase(Ease::OutBack).SetRealTime();
  }
  void OnHide() override { tween::Kill(object(), true); }
};

// Bursts from the middle of the screen and flutters down.
ParticleSystem& Confetti(Object& root) {
  auto& confetti = root.AddChild("Confetti", At(0, 100, 0, 0)).Add<ParticleSystem>();
  // Directions from 35 to 145 degrees make a fan around straight up; the drag soon brakes the fast
  // start and gravity takes over. Emission stops at 0.25 and the longest life is 2.6, so the last
  // piece is gone by 2.85.
  confetti.emitters = {{.sprites = {Sprite("fx/confetti"), Sprite("fx/streamer")},
                        .colors = {kCoral, kGold, kGreen, kSky, kOrange, kLilac},
                        .count = 110,
                        .emitTime = 0.25f,
                        .area = {700, 200},
                        .lifeRange = {1.7f, 2.6f},
                        .speedRange = {1200, 4000},
                        .directionRange = {35, 145},
                        .sizeRange = {24, 44},
                        .spinRange = {-420, 420},
                        .gravity = {0, -620},
                        .drag = 3.4f,
                        .fadeFrom = 0.8f}};
  confetti.clock = Clock::Real;
  return confetti;
}

// The middle one is larger and higher. `earned` may be empty.
FinishPanel::StarRow StarArc(Object& group, Sprite earned) {
  FinishPanel::StarRow row;
  // `side` runs through -1, 0 and 1, which suits a row of three. The first star gets x = -275, y =
  // -30, size 230 and a turn of 12; the middle one x = 0, y = 20, size 290 and no turn; the last
  // mirrors the first. The increment must stay at the end of the body.
  for (float side = -1; Handle<Image> & star : row) {
    const float size = side == 0 ? 290 : 230;
    star = Picture(group, "Socket", {}, At(side * 275, side == 0 ? 20 : -30, size, size));
    star->object().SetLocalRotation(-side * 12);
    // The socket itself starts without a sprite. With an empty `earned`, as for the baubles, no
    // second picture is laid over it and nothing lands.
    if (earned) Picture(star->object(), "Earned", earned, Fill()).object().Add<StarLanding>();
    ++side;
  }
  return row;
}

void BuildLevelTitles(FinishPanel& panel) {
  panel.starFull = Sprite("icons/star");
  panel.starSocket = Art("star_socket");
  panel.SNull = Sprite("icons/star_empty");
  panel.XmasBallRed = Art("bauble");
  panel.XmasBallNull = Art("bauble_empty");

  const Title normal = ModeTitle(panel, "NormalTitle", "", kCoral);
  panel.NormalTitle = normal.root;
  panel._failOrClear2 = normal.banner;
  // The panel gets this ribbon's Image and two colours for it, so the outline is taken from kTitle
  // and does not hang on the coral used here.
  normal.banner.style.outlineColor = kTitle.outlineColor;
  panel.resultRibbon = normal.banner.object().Parent()->Require<Image>();
  panel.winColor = kGreen;
  panel.loseColor = kCoral;
  panel._status = PlateWords(normal.plate);
  panel._text = PlateNumber(normal.plate, kHeading);
  panel.starsGroup = normal.root.AddChild("Stars", StagePlace());
  Rays(*panel.starsGroup, At(0, 0, 520, 520));
  panel._star = StarArc(*panel.starsGroup, panel.starFull);

  const Title trip = ModeTitle(panel, "InterestTitle", "Interest Trip", kSky);
  panel.InterestTitle = trip.root;
  panel._statusInterest = PlateWords(trip.plate);
  panel._levelInterest = PlateNumber(trip.plate, kHeading);
  panel.starsRedGroup = trip.root.AddChild("Stars", StagePlace());
  Rays(*panel.starsRedGroup, At(0, 0, 520, 520));
  panel._starReds = StarArc(*panel.starsRedGroup, Sprite("icons/star_red"));

  const Title xmas = ModeTitle(panel, "XmasTitle", "Christmas", kGreen);
  panel.XmasTitle = xmas.root;
  panel._failOrClear = PlateWords(xmas.plate);
  panel._levelXmas = PlateNumber(xmas.plate, kTitle);
  panel._ballXmas = StarArc(xmas.root.AddChild("Baubles", StagePlace()), {});

  const Title rescue = ModeTitle(panel, "RescueTitle", "Rescue", kOrange);
  panel.RescueTitle = rescue.root;
  panel._failOrClearRescue = Label(rescue.plate, "Status", "", Fill(40, 0, 40, 0), kTitle);
  panel.rescued =
      Label(rescue.root, "Words", "Pip is safe. Well done!", ScorePlace(), kBody.Sized(52))
          .object();
}

void BuildScoreTitle(FinishPanel& panel, const std::string& name, std::string words,
                     Handle<Object>& root, Handle<Text>& score, Handle<Text>& best) {
  const Title title = ModeTitle(panel, name, std::move(words), kSky);
  root = title.root;
  Label(title.plate, "Caption", "Score", At(0, 66, 400, 56), kLight);
  score = Label(title.plate, "Score", "", At(0, -26, 780, 140), kTitle.Sized(112));
  best = ScoreLine(title.root, "Best");
}

void BuildFinishForm(Object& sheet, FinishPanel& panel) {
  Object& form = sheet.AddChild("Finish", Fill());
  // Has to come before the titles, which ModeTitle adds to this object. The card is made before
  // them too, so their words are drawn over it.
  panel.HeaderFinish = form;
  panel.borderHearder = Card(form, "Border", PlatePlace()).Require<Image>();
  panel.trophy = form.AddChild("Trophy", StagePlace());
  Rays(*panel.trophy, At(0, 0, 400, 400));
  ArtPicture(*panel.trophy, "trophy", Fill(10));
  panel.defeat = form.AddChild("Defeat", StagePlace());
  ArtPicture(*panel.defeat, "smug_brick", Fill());
  // At -240 from the centre of StagePlace, which is -520, these words land on -760, the height of
  // the score line.
  Label(*panel.defeat, "Words", "So close. One more try?", At(0, -240, 860, 80), kBody.Sized(52));
  panel.barGroup = form.AddChild("ScoreGroup", Fill());
  panel._scoreNormal = ScoreLine(*panel.barGroup, "Score");

  BuildLevelTitles(panel);
  BuildScoreTitle(panel, "ClassicTitle", "Classic", panel.ClassicTitle, panel._scoreClassic,
                  panel._highScoreClassic);
  BuildScoreTitle(panel, "GravityTitle", "Gravity", panel.GravityTitle, panel._scoreGravity,
                  panel._highScoreGravity);
  BuildScoreTitle(panel, "100BallTitle", "100 Balls", panel._100BallTitle, panel._score100Ball,
                  panel._highScore100Ball);
}

void BuildPauseForm(Object& sheet, FinishPanel& panel) {
  Object& form = sheet.AddChild("Paused", Fill());
  panel.HeaderPause = form;
  Banner(form, "Paused", kSky);
  // Spans 405 to 555 above the bottom edge and so clears the shared upper row of buttons, which
  // ends at 380.
  IconTextButton(form, "ButtonHome", "home", "Home", At(Anchor::Bottom, 0, 480, 860, 150), kCoral)
      .onClick.Add(&panel, &FinishPanel::ButtonHome);
}

void BuildButtons(Object& sheet, FinishPanel& panel, PlayUI& ui) {
  // The left column covers -430 to -40 and the right one -16 to 430, together the 860 of the plate
  // with a gap of 24.
  const auto left = [](float y, float height) { return At(Anchor::Bottom, -235, y, 390, height); };
  const auto right = [](float y, float height) { return At(Anchor::Bottom, 207, y, 446, height); };

  Button& sound = BlankButton(sheet, "ButtonSound", left(315, 130), kViolet);
  panel.MOn = Sprite("icons/sound_on");
  panel.MOff = Sprite("icons/sound_off");
  panel.Music = Caption(sound, panel.MOn, "Sound", kViolet).icon;
  sound.onClick.Add(&panel, &FinishPanel::ButtonSound);

  panel.btnWatchAds = RubyVideoButton(sheet, "WatchAds20Rubies", right(315, 130));
  panel.btnWatchAds->onClick.Add(&panel, &FinishPanel::WatchAds20Rubies);

  // Faces for the two large buttons below, which are built with no icon and no words. Their clicks
  // go to PlayUI, so the face in view and the action behind it have to agree across two classes.
  panel.Home = {Sprite("icons/home"), "Home"};
  panel.HomeInterest = {Art("map"), "Map"};
  panel.Replay = {Sprite("icons/replay"), "Replay"};
  panel.Resume = {Sprite("icons/play"), "Resume"};
  panel.Next = {Sprite("icons/next"), "Next"};

  Button& first = BlankButton(sheet, "Btn_one", left(140, 170), kSky);
  const Captioned firstFace = Caption(first, {}, "", kSky);
  panel.FirstButton = firstFace.icon;
  panel.firstCaption = firstFace.caption;
  first.onClick.Add(&ui, &PlayUI::Btn_one);

  Button& main = BlankButton(sheet, "Btn_Main", right(140, 170), kGreen);
  const Captioned mainFace = Caption(main, {}, "", kGreen);
  panel.MainButton = mainFace.icon;
  panel.mainCaption = mainFace.caption;
  main.onClick.Add(&ui, &PlayUI::Btn_Main);
}

}  // namespace

// Not tagged as a popup: the play screen itself answers the back key for it.
void BuildFinishPanel(Stage& stage, PlayUI& ui) {
  Object& root = Shade(ui.object(), "FinishPanel");
  root.SetActive(false);
  auto& panel = root.Add<FinishPanel>();
  ui._FinishPanel = panel;
  // Both heights are set before the sheet is made, which takes the larger one from here.
  panel.pauseHeight = 690;
  panel.finishHeight = 1240;
  Object& sheet = FramedSheet(root, "Window", At(0, 0, kWidth, panel.finishHeight));
  panel.window = sheet.Parent();
  BuildPauseForm(sheet, panel);
  BuildFinishForm(sheet, panel);
  BuildButtons(sheet, panel, ui);
  // On the sheet's parent, so whatever frames the sheet springs up with it.
  panel.window->Add<Entrance>();

  // Over the ruby bank too, which covers the panel after a new level.
  stage.Wire([&ui, &panel] { panel.confetti = Confetti(ui.object()); });
}

}  // namespace quindle::play_screen
