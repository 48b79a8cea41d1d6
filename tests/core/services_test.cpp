// Sound, popups, messages and the countdown.
#include "core/local_count_down.h"
#include "core/messages.h"
#include "core/sound_controller.h"
#include "core/widgets.h"
#include "scene/theme/theme.h"
#include "support/game_test.h"

namespace quindle {
namespace {

// Runs the game from its menu and checks what its shared services make audible or readable. Each
// test brings the game to the menu, acts through service instances, the hub or the countdown
// component, and lets frames or time pass before it looks. Where the order of calls matters,
// listeners append words to the fixture's log, so one string comparison proves both which calls
// came and in what order.
class SharedServices : public GameTest {
 protected:
  std::string log;
};

TEST_F(SharedServices, SoundsFollowTheSwitchAndTheirOverlapRules) {
  // Stored before the menu starts, so the mixer is still muted at -80 decibels when the first
  // sound is played.
  options.store["Sound"] = 0;
  StartAtMenu();
  auto& mixer = Service<AudioMixer>();
  mixer.onPlay.Add(&Hub(), [&](AudioClip clip) { log += std::string(clip.Name()) + ' '; });
  SoundController& sound = *SoundController::Instance;
  sound.Play(KeySound::Two);
  EXPECT_EQ(mixer.VolumeDecibels(), -80);

  sound.SetVolumn();
  game->Frame();
  EXPECT_EQ(mixer.VolumeDecibels(), 0);
  // The loop's last expression runs a frame after each round. One earlier request, three rounds of
  // four and one later request make fourteen in all, yet the log holds five clips: repeats that
  // come too soon are dropped.
  for (int frame = 0; frame < 3; ++frame, game->Frame()) {
    for (const KeySound key : {KeySound::One, KeySound::Three}) sound.Play(key);
    for (const KeySound key : {KeySound::Four, KeySound::Five}) sound.PlaySound(key);
  }
  game->Frame();
  sound.PlaySound(KeySound::Four);
  EXPECT_EQ(log, "music bounce heavy_hit light_hit light_hit ");

  World::Current().ReloadScene();
  Wait(0.1);
  // The same address and a count of one show that the controller outlives the reload and that
  // rebuilding the scene adds no second one.
  EXPECT_EQ(SoundController::Instance.Get(), &sound);
  EXPECT_EQ(World::Current().Root().GetAllInChildren<SoundController>().size(), 1u);
}

TEST_F(SharedServices, TheBackKeyClosesOnePopupAtATimeEvenWhilePaused) {
  StartAtMenu();
  // With game time stopped, the popups must still open and close, so their movement cannot depend
  // on the time scale.
  Time::SetScale(0);
  Object& layer = *Driver::Find("Overlay");
  const auto lower = theme::Popup(layer, "Lower", "", {800, 800});
  const auto upper = theme::Popup(layer, "Upper", "", {800, 800});
  // Opened in the reverse of the order they were made in, which tells stacking from recency: Back
  // closes Upper, made last, although Lower was opened last.
  upper.animation.Open();
  lower.animation.Open();
  Wait(0.1);
  game->Back();
  Wait(0.35);
  EXPECT_FALSE(IsShown("Upper"));
  EXPECT_TRUE(lower.animation.IsOpen());

  lower.animation.action.Add(&lower.root, [&] { log += "action "; });
  lower.animation.ClosePopup([&] { log += "callback "; });
  // A second close and a reopening follow before a frame has run. Each call is still logged once,
  // the callback ahead of the action, and the popup ends up shown at full scale.
  lower.animation.ClosePopup();
  EXPECT_FALSE(lower.close.CanInteract());
  lower.animation.Open();
  Wait(1);
  EXPECT_EQ(log, "callback action ");
  EXPECT_TRUE(IsShown("Lower"));
  EXPECT_EQ(lower.root.LocalScale(), Vec3(1));
}

TEST_F(SharedServices, MessagesHaveDefaultsAndTheToastRestarts) {
  StartAtMenu();
  PopupErrorConnection::Instance->Open("", "");
  // Runs as the popup goes away and opens the same popup again, so reading "Again" below proves
  // that a message can be raised from its own closing call.
  PopupErrorConnection::Instance->onClose = [] {
    PopupErrorConnection::Instance->Open("Again", "Hi");
  };
  Wait(0.1);
  EXPECT_EQ(TextOf("MessagePopup/Window/Ribbon"), "Error");
  EXPECT_TRUE(TextOf("Sheet/Message").starts_with("Unable to connect to server."));
  game->Back();
  Wait(0.5);
  EXPECT_EQ(TextOf("Sheet/Message"), "Again");
  Tap("CloseMessage");
  EXPECT_FALSE(IsShown("MessagePopup"));

  MiniNoti::Instance->ShowNoti("first");
  Wait(1);
  MiniNoti::Instance->ShowNoti("second");
  // This is 4.5 seconds after the first call but 3.5 after the second, and the toast is gone 4.1
  // seconds after the second. Its time therefore counts anew from the latest call.
  Wait(3.5);
  EXPECT_EQ(TextOf("Toast"), "second");
  Wait(0.6);
  EXPECT_FALSE(IsShown("Toast"));
}

TEST_F(SharedServices, TheCountdownDeductsTheTimeAway) {
  // The count of 501 stands at 500 before time away is deducted. Away 100 gives 400, and away 700
  // gives -200 with one completion. Without IsContinue, away 1500 gives -1000, and two periods of
  // 600 bring it back to 200. A clock set back or an unreadable stamp deducts nothing and leaves
  // 500.
  const struct {
    bool isContinue;
    int maxTime;
    double away;
    const char* stamp;
    int left, completions, periods;
  } cases[] = {
      {true, 600, 100, nullptr, 400, 0, 0},   {true, 600, 700, nullptr, -200, 1, 0},
      {false, 600, 1500, nullptr, 200, 1, 2}, {true, 600, -999, nullptr, 500, 0, 0},
      {true, 600, 100, "1 mars", 500, 0, 0},  {false, 0, 700, nullptr, -700, 2, 1},
  };
  StartAtMenu();
  for (const auto& test : cases) {
    auto& countdown = Object::Create("Timer").Add<LocalCountDown>();
    countdown.IsContinue = test.isContinue;
    countdown.MaxTime = test.maxTime;
    countdown.TimeCount = 501;
    countdown.StartCountDown(false);
    int completions = 0;
    countdown.OnComplete.Add(&countdown, [&] { ++completions; });
    // Drops the time of day, so a row does not inherit it from the rows before.
    World::Current().Clocks().virtualWall = DateTime::Now().Date();
    game->Suspend();
    // Must stand between Suspend and Resume: the stamp has to be replaced before the return reads
    // it. The key is the object's name followed by "l".
    if (test.stamp) DeviceStore().SetString("Timerl", test.stamp);
    game->MoveClock(test.away);
    game->Resume();
    EXPECT_EQ(countdown.TimeCount, test.left);
    EXPECT_EQ(completions, test.completions);
    EXPECT_EQ(countdown.NumberTimeCount, test.periods);
    countdown.TimeCount = 90000;
    // Hours run on past a day: 90000 seconds are 25 hours, not one day and one hour.
    EXPECT_EQ(countdown.GetTime(), "25:00:00");
    // The rows share the object name and so the stored key; an old timer left alive would take
    // part in the next row.
    countdown.object().Destroy();
  }
}

TEST_F(SharedServices, ABalanceCounterCountsFromWhatItShowsToEachNewValue) {
  StartAtMenu();
  const auto shown = [] { return WholeNumberOrZero(TextOf("BCoinBar/Amount")); };
  EXPECT_EQ(TextOf("BCoinBar/Amount"), "0");
  Hub().ChangeDataItem(TypeReward::bCoin, 100);
  Wait(0.1);
  const int midway = shown();
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 100);
  // The second count starts from the number on the label, not from the first target.
  Hub().ChangeDataItem(TypeReward::bCoin, -60);
  game->Frame();
  // The midway number may lie on either side of 40, hence min and max. From 55 the next frame may
  // show 40 to 55, from 20 it may show 20 to 40; a jump to 100 fails both ways.
  EXPECT_GE(shown(), std::min(midway, 40));
  EXPECT_LE(shown(), std::max(midway, 40));
  Wait(0.5);
  EXPECT_EQ(TextOf("BCoinBar/Amount"), "40");
  Hub().UseBCoin(40);
  Wait(0.6);
  EXPECT_EQ(TextOf("BCoinBar/Amount"), "0");

  // Hidden, it no longer follows the ledger; shown again, it is told the balance at once.
  Object& counter = *Driver::Find("BCoinBar");
  counter.SetActive(false);
  Hub().ChangeDataItem(TypeReward::bCoin, 7);
  counter.SetActive(true);
  Wait(0.6);
  EXPECT_EQ(TextOf("BCoinBar/Amount"), "7");
}

}  // namespace
}  // namespace quindle
