/*
 * Draws a small picture of the level about to be played, rolls a dice for extra balls after a
 * video, and fades in a hint on the first level. Each time the preview shows, its cells are
 * rebuilt from the current mode's level data, and the panel is scaled to the scroll view's width.
 * The roll runs on timed calls: the dice keeps changing face until the roll is taken, and the last
 * face drawn is the number of balls spawned. The dice button's interactable flag doubles as the
 * sign that the roll is over.
 */
#include "play/popup_preview.h"

#include <fmt/core.h>

#include <optional>

#include "ads/video_reward.h"
#include "board/board.h"
#include "board/brick.h"
#include "board/fire_point_controller.h"
#include "board/general_config.h"
#include "board/map_loaders.h"
#include "board/read_write.h"
#include "core/game_master.h"
#include "core/sound_controller.h"
#include "engine/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/world.h"
#include "platform/device.h"
#include "play/play_ui.h"

namespace quindle {
namespace {

constexpr float kRollSeconds = 3;
constexpr float kFaceSeconds = 0.3f;
// Two chains of face changes, this far apart, make the roll uneven.
constexpr float kSecondChainDelay = 0.5f;
// The one code beyond the brick table that has a look of its own.
constexpr int kBlackCell = 101;

// An empty answer means that the code has no set colour, and PaintCell then falls back on
// ColourOf.
std::optional<Color> FixedColour(int code) {
  if ((code >= 1 && code <= 6) || code == 11 || (code >= 16 && code <= 19)) {
    return Color::Bytes(126, 157, 186);
  }
  return code == kBlackCell ? Color::Bytes(0, 0, 1) : InterestTripColor(code);
}

// The colour that the brick has on the board, at full brightness.
Color ColourOf(const BaseBrick& brick) {
  const auto* pair = GeneralConfig::Instance->FindCoupleColor(brick.CoupleColor.Type);
  const Vec3 hsv = (pair ? *pair : brick.CoupleColor).ColorTo.ToHsv();
  return Color::FromHsv(hsv.x, hsv.y, 1);
}

void PaintCell(Image& image, int code) {
  // Code 101 has no template to look up, so it borrows the square's picture, while FixedColour
  // still gets the real code.
  const int drawnAs = code == kBlackCell ? BrickCode::kSquare : code;
  const BaseBrick& brick = *GenFollowData::Instance->TemplateOf(drawnAs).Get<BaseBrick>();
  image.sprite = brick.picture;
  // Special bricks have colours of their own.
  const bool takesTint = !brick.picture || brick.picture.Data().isShaded;
  image.color = takesTint ? FixedColour(code).value_or(ColourOf(brick)) : Color::White();

  // The big bombs are drawn over several cells.
  if (code == 78 || code == 79) {
    Object& cell = image.object();
    cell.Place(cell.GetPlacement().Pivoted(code == 78 ? Vec2(-2.1f, -1.3f) : Vec2(-0.75f, -0.35f)));
    cell.SetLocalScale(1.6f);
  }
}

}  // namespace

void PopupPreview::OnCreate() {
  // Done once, on creation, because it subtracts: on each show the row would shrink further. The
  // default 1166 becomes 1066.
  if (Service<Device>().Model().starts_with("iPad")) sizeLayout -= 100;
}

void PopupPreview::OnShow() {
  doneImg->SetActive(false);
  normalImg->SetActive(true);
  btnWatchAds->interactable = VideoReward::CanOffer();
  ReadData();
  // Comes after ReadData, which changes the height of the content being scrolled.
  scrollRect->SetVerticalPosition(1);
}

void PopupPreview::OnHide() {
  if (SoundController::Instance) SoundController::Instance->Play(KeySound::Ten);
}

void PopupPreview::ReadData() {
  for (Object* old : previewPanel->Children()) Template::Recycle(*old);

  const GameMaster& hub = *GameMaster::Instance;
  const bool isNumbered = hub.currentMode == Mode::Normal;
  const LevelData level = isNumbered                       ? _data->_levels[hub.CurrentLevel()]
                          : hub.currentMode == Mode::Happy ? GetMapDataXmas::Instance->data
                                                           : GetMapData::Instance->data;
  title->SetText(PlayUI::Instance->LevelName());
  // Without a first row there is no column count to divide by. The old cells are gone and the
  // title is set by now, so the panel stays empty.
  if (level.rowIndex.empty() || level.rowIndex[0].Column.empty()) return;

  // The first row's column count sets the pitch for the whole map. With 11 columns in 1166 the
  // pitch is 106, a numbered level's cells are 94 wide, and their centres run from x = -530 to
  // 530.
  const float pitch = sizeLayout / static_cast<float>(level.rowIndex[0].Column.size());
  const float side = pitch - (isNumbered ? 12 : 2);
  float y = -pitch / 2;
  for (const Row& row : level.rowIndex) {
    float x = (pitch - sizeLayout) / 2;
    for (const int code : row.Column) {
      Object& object = cell.Spawn(previewPanel.Get());
      object.Place(At(Anchor::Top, x, y, side, side));
      auto& image = object.Require<Image>();
      image.SetEnabled(code > 0);
      if (code > 0) PaintCell(image, code);
      x += pitch;
    }
    y -= pitch;
  }

  // The cells are laid out in units of sizeLayout, so the content's height must be scaled along
  // with the panel. A content 583 wide gives a scale of 0.5, and 20 rows of pitch 106 then need a
  // height of 1060.
  Object& content = scrollRect->Content();
  const float scale = content.Size().x / sizeLayout;
  previewPanel->SetLocalScale(scale);
  content.SetSize({content.Size().x, pitch * static_cast<float>(level.rowIndex.size()) * scale});
}

void PopupPreview::WatchAdsAddBall() {
  // Asked again here, because the button's state dates from the last OnShow and the offer may have
  // gone since.
  if (!VideoReward::CanOffer()) return;
  PlayUI::Instance->AfterVideo("WatchAdsAddBall", [this] { RandomDice(); });
}

// Timed calls, because the preview is hidden during a roll from the footer.
void PopupPreview::RandomDice() {
  // Must be off before the first face, or ShowRandomFace returns at once and no chain starts.
  container->interactable = false;
  container->SetActive(true);
  diceCaption->SetText("Rolling...");
  ShowRandomFace();
  Invoke(kSecondChainDelay, [this] { ShowRandomFace(); });
  Invoke(kRollSeconds, [this] { TakeRoll(); });
}

void PopupPreview::ShowRandomFace() {
  if (container->interactable) return;
  // The upper bound is exclusive: the faces are 1 to 6, and a 7 would make the lookup in
  // diceSprites throw.
  dicenumber = Random().Int(1, 7);
  imgDice->sprite = diceSprites.at(static_cast<std::size_t>(dicenumber - 1));
  imgDice->object().SetLocalRotation(CosmeticRandom().Float(-25, 25));
  // Each call books the next, so the chains change the face at 0, 0.3, 0.6 and at 0.5, 0.8, 1.1
  // seconds, until one finds the button interactable.
  Invoke(kFaceSeconds, [this] { ShowRandomFace(); });
}

void PopupPreview::TakeRoll() {
  // Ends both face chains: a call still pending returns early and cannot change the number that is
  // paid out below.
  container->interactable = true;
  imgDice->object().SetLocalRotation(0.f);
  FirePointController& launcher = *FirePointController::Instance;
  for (int i = 0; i < dicenumber; ++i) launcher.SpawnBall(launcher.StartPoint());
  diceCaption->SetText(
      fmt::format("+{} {}\nTap to continue", dicenumber, dicenumber == 1 ? "ball" : "balls"));
  btnWatchAds->interactable = false;
  numberAdd->SetNumber(dicenumber);
  doneImg->SetActive(true);
  normalImg->SetActive(false);
}

void PopupPreview::CancelRoll() {
  // Drops the face changes and the pending TakeRoll alike, so a roll cancelled before its end
  // spawns no balls.
  CancelInvoke();
  container->SetActive(false);
}

void FadeTextInLevel1::OnCreate() { txt = object().Require<Text>(); }

// The text is made invisible on every show, and fades in only on level 0 of the normal mode. A
// fade left from an earlier show is killed first, or it would go on raising the alpha.
void FadeTextInLevel1::OnShow() {
  tween::Kill(*txt);
  txt->color.a = 0;
  // The hub's level stays what it was while another mode is played.
  const Handle<GameMaster> hub = GameMaster::Instance;
  if (hub && hub->currentMode == Mode::Normal && hub->CurrentLevel() == 0) StartRoutine(FadeIn());
}

Routine FadeTextInLevel1::FadeIn() {
  // Lets a preview that opens later in this same frame be seen by the wait below.
  co_await EndOfFrame();
  co_await While([] { return PlayUI::Instance->PreviewIsShow(); });
  tween::Fade(*txt, 1, 0.5f);
}

}  // namespace quindle
