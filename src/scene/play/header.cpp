// What stands between the banner and the ceiling.
#include "core/effects.h"
#include "scene/play/play_screen.h"
#include "scene/theme/balance.h"

namespace quindle::play_screen {
namespace {

using namespace theme;

constexpr float kUpperRow = 62, kLowerRow = -66;
// The middle of the columns to the left and to the right of the score.
constexpr float kSide = 462;

// On a taller screen it moves away from the board by a share of the extra room.
Object& Header(Object& panel) {
  // The anchor is a fifth of the canvas height above the middle and y takes a fifth of the
  // reference height off again. The header is then 840 above the middle, and 860 on a canvas 100
  // higher.
  constexpr float kShare = 0.2f;
  const float y = 840 - kShare * Canvas::kReferenceSize.y;
  return panel.AddChild("Header", At({0.5f, 0.5f + kShare}, 0, y, 1242, 260));
}

Object& ScoreBoard(Object& header) {
  Object& board = Panel(header, "ScoreBoard", At(0, 4, 600, 236), kViolet);
  Panel(board, "Inside", Fill(5), kNight).Require<Image>().borderScale = 0.88f;
  return board;
}

Button& PauseButton(Object& header, PlayUI& ui, float x, float width) {
  Button& pause = IconButton(header, "Pause", "pause", At(x, kUpperRow, width, 120), kViolet);
  pause.onClick.Add(&ui, [&ui] { ui.ChangeState(StatePlayPanel::Pause); });
  return pause;
}

// The 2D and the 3D button are made on the same spot and both call ToogleCamera, so they work as
// one switch with two faces. The object is returned so that PlayUI can hold on to each face.
Object& ViewButton(Object& header, PlayUI& ui, std::string_view art, std::string label) {
  Button& button =
      BlankButton(header, "ToogleCamera", At(-kSide + 72, kUpperRow, 130, 120), kViolet);
  ArtPicture(Face(button), art, At(0, 15, 54, 54));
  Label(Face(button), "Label", std::move(label), At(0, -29, 90, 44), StrongOn(kViolet, 34));
  button.onClick.Add(&ui, &PlayUI::ToogleCamera);
  return button.object();
}

Text& NamePlate(Object& header, std::string name) {
  Object& plate = Pill(header, "NamePlate", At(-kSide, kLowerRow, 274, 88), kViolet);
  Pill(plate, "Inside", Fill(4), kNight);
  return Label(plate, "Name", std::move(name), Fill(22, 0, 22, 0), kStrong.Sized(46));
}

void Rubies(Object& header) {
  BalancePill(header, "Rubies", TypeReward::Gem, At(kSide + 10, kUpperRow, 254, 88));
}

Text& BigScore(Object& parent, std::string name) {
  return Label(parent, std::move(name), "0", At(0, 46, 540, 120), kTitle.Sized(92));
}

Text& BestScore(Object& parent) {
  Object& plate = Pill(parent, "Best", At(0, -52, 480, 80), kDeep);
  ArtPicture(plate, "trophy", At(Anchor::Left, 56, 0, 62, 62));
  Label(plate, "Caption", "Best", At(Anchor::Left, 150, 0, 110, 70), kLight.Colored(kLilac));
  return Label(plate, "BestScore", "0", Fill(215, 0, 36, 0),
               kStrong.Sized(48).Aligned(Align::Right));
}

// `along` is a share of the bar's length: 0.6 on a bar of 470 puts the star 282 from its left end.
// At 0 and 1 the star is centred on the ends.
Image& StarMark(Object& track, float along) {
  return Picture(track, "Star", Sprite("icons/star_empty"), At({along, 0.5f}, 0, 3, 84, 84));
}

void BuildScoreBar(Object& group, PlayUI& ui) {
  Object& bar = group.AddChild("ScoreBar", At(0, -54, 470, 46));
  ui._normalBarMode = bar;
  ui._scoreBar = ProgressBar(bar, "Track", Fill(-6, 0, -6, 0), kGold, kDeep);
  // The star at the very start is kept apart from _stars, so the loop below gives it no overlay to
  // pop in.
  ui._stars0 = StarMark(bar, 0);
  ui._stars = {StarMark(bar, 0.6f), StarMark(bar, 1)};
  for (const Handle<Image>& mark : ui._stars) {
    Image& overlay = Picture(mark->object(), "PopIn", Sprite("icons/star"), Fill());
    // Off to begin with: the full star lies over the empty one and is handed to StarAppearlEffect,
    // which sits on the mark.
    overlay.SetActive(false);
    mark->object().Add<StarAppearlEffect>().star = overlay;
  }
  ui._starClose = ui._starCloseInterest = Sprite("icons/star_empty");
  ui._starOpen = Sprite("icons/star");
  ui._starOpenInterest = Sprite("icons/star_red");
  ui._xmasballCloseInterest = Art("bauble_empty");
  ui._xmasballOpenInterest = Art("bauble");
}

// The three groups fill the same board and are left switched on here; PlayUI gets a handle to
// each.
void BuildModeGroups(Object& board, PlayUI& ui) {
  Object& normal = board.AddChild("NormalMode", Fill());
  ui._normalMode = normal;
  ui._score = BigScore(normal, "Score");
  BuildScoreBar(normal, ui);

  // Takes nearly the same place as the score bar, -52 against -54, so the two would overlap if
  // shown together.
  ui._oneShotMode = Label(normal, "OneShot", "One shot: make it count!", At(0, -52, 540, 70),
                          kLight.Sized(42).Colored(kLilac))
                        .object();

  Object& classic = board.AddChild("ClassicMode", Fill());
  ui._classicMode = classic;
  ui._classicCurrentScore = BigScore(classic, "Score");
  ui._classicHighScore = BestScore(classic);

  Object& rescue = board.AddChild("RescueMode", Fill());
  ui._rescueMode = rescue;
  ui._rescuseTxt = BigScore(rescue, "Limit");
  Label(rescue, "Goal", "Break the key to win!", At(0, -52, 540, 70),
        kLight.Sized(42).Colored(kLilac));
}

// Called for the main header alone: a second call would overwrite _textVideo, and the first
// counter would no longer be reached through it.
void BuildRubyVideo(Object& header, PlayUI& ui) {
  Button& video = RubyVideoButton(header, "WatchToGet", At(kSide, kLowerRow, 274, 104));
  video.onClick.Add(&ui, &PlayUI::WatchToGet);
  Object& count = Pill(video.object(), "Count", At(Anchor::TopRight, -20, 0, 62, 48), kCoral);
  ui._textVideo = Label(count, "VideosLeft", "", Fill(4, 0, 4, 0), StrongOn(kCoral, 34));
}

}  // namespace

// Needs both panels in PlayUI beforehand, and sets _rescueMode, which the footer's legend reads
// later.
void BuildHeaders(PlayUI& ui) {
  Object& main = Header(*ui._mainPanel);
  BuildModeGroups(ScoreBoard(main), ui);
  // Pause at -534 and the view button at -390 are 130 wide and together span -599 to -325, the
  // same 274 as the name plate below. The gravity header has no view button, so its pause button
  // takes the whole width.
  ui.btnPause = PauseButton(main, ui, -kSide - 72, 130);
  ui._btn2D = ViewButton(main, ui, "view_2d", "2D");
  ui._btn3D = ViewButton(main, ui, "view_3d", "3D");
  ui._levelTxt = NamePlate(main, "");
  Rubies(main);
  BuildRubyVideo(main, ui);

  Object& gravity = Header(*ui._gravityPanel);
  Object& board = ScoreBoard(gravity);
  ui._scoreTxt = BigScore(board, "Score");
  ui._gravityHighScore = BestScore(board);
  PauseButton(gravity, ui, -kSide, 274);
  NamePlate(gravity, "Gravity");
  Rubies(gravity);
}

}  // namespace quindle::play_screen
