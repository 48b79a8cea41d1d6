/*
 * Plays through the ways into, through and out of a game: pausing, aiming, replaying, leaving and
 * going on after a win, across levels, endless modes and rescue maps. The tests start a game
 * through the shared fixture, act by named buttons or raw presses, and then compare the panels,
 * time scale, camera, events and saved records. Many waits are part of the check, because closing
 * panels, animations and interstitials overlap with the next tap. An interstitial has to be passed
 * before the action behind it takes place.
 */
#include "board/read_write.h"
#include "core/event_bus.h"
#include "core/messages.h"
#include "engine/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "play/play_test.h"
#include "play/rescue/rescue_map_controller.h"

namespace quindle {
namespace {

using FlowTest = PlayTest;

// Counts the events of one kind from its construction on, so where a test creates it decides what
// is counted. The listener writes through this object's address, so a copy would not receive
// further counts.
class EventCounter : public Trackable {
 public:
  explicit EventCounter(EventID id) {
    EventDispatcherExtension::RegisterListener(id, {this, [this] { ++count; }});
  }

  int count = 0;
};

TEST_F(FlowTest, BackKeyAndFocusLossPauseButNotOverThePreview) {
  OpenLevel(Player(6, 0));
  game->Back();
  game->Blur();
  EXPECT_EQ(State(), StatePlayPanel::Play);
  EXPECT_TRUE(Ui().PreviewIsShow());
  EXPECT_FALSE(CanAim());

  Begin();
  game->Blur();
  EXPECT_TRUE(IsShown("FinishPanel/Window/Sheet/Paused"));
  EXPECT_EQ(Time::Scale(), 0);
  game->Back();
  EXPECT_EQ(Time::Scale(), 1);
  // Resuming restores the time scale at once, but the aim comes back only a moment later, so the
  // key or tap that resumes cannot also shoot.
  EXPECT_FALSE(CanAim());
  Wait(0.8);
  EXPECT_TRUE(CanAim());

  // An open popup takes the key first.
  Tap("OpenDescription");
  EXPECT_FALSE(CanAim());
  game->Back();
  EXPECT_EQ(State(), StatePlayPanel::Play);
  EXPECT_TRUE(CanAim());
}

TEST_F(FlowTest, NothingTakesThePointerOverTheField) {
  OpenLevel({});
  Begin();
  // The grid has 14 rows, from 190 to 775, and 9 columns, from 50 to 490: 126 presses that must
  // all reach the field and not the interface.
  for (float y = 190; y < 780; y += 45) {
    for (float x = 50; x < 500; x += 55) {
      game->Press({x, y});
      ASSERT_FALSE(Input::PressIsOnInterface()) << x << ", " << y;
      // Below the fire point, a release shoots nothing.
      game->Move({x, 795});
      game->Release();
    }
  }
}

TEST_F(FlowTest, TheSliderAimsAndShootsAndIsGoneWhileTheBallsFly) {
  StartMode(Mode::Classic);
  const Rect slider = Driver::ScreenRect(*Driver::Find("ChangeSlide")).value();
  game->Press(slider.Centre());
  // The press starts at the middle of the slider and is dragged to 70% of its width. The aim lasts
  // as long as the press is held, and the release shoots.
  game->Move(slider.PointAt({0.7f, 0.5f}));
  EXPECT_TRUE(Cannon().IsAiming());
  game->Release();
  EXPECT_TRUE(IsShown("Firing"));
  EXPECT_FALSE(IsShown("ChangeSlide"));
}

TEST_F(FlowTest, ARescueReplaySpendsAHeartAndWithoutOneLeadsToTheRescuePopup) {
  StartOnline(Player(20, 0));
  RescueMapController& rescue = *RescueMapController::Instance;
  rescue.LoadMap(0);
  // Loading the map has already taken a heart, which leaves 4. Four replays bring that down to 0,
  // and the fifth finds none to spend and leads to the popup.
  for (int hearts = 4; hearts >= 0; --hearts) {
    Wait(1);
    ASSERT_EQ(rescue.heart, hearts);
    Tap("Pause");
    Tap("Btn_one");
    PassInterstitial(*game);
    // The pause had stopped time; both the replay and the popup must set it running again.
    EXPECT_EQ(Time::Scale(), 1);
  }
  EXPECT_FALSE(Ui().ActiveSelf());
  EXPECT_TRUE(rescue.rescusePopup->ActiveInHierarchy());
}

TEST_F(FlowTest, AnEndlessGameGivenUpKeepsTheBestThatItShowed) {
  StartOnline({});
  for (const Mode mode : {Mode::Classic, Mode::Gravity}) {
    Hub().PlayGame(mode);
    Wait(1.5);
    // A replay from the pause form, a worse game, then the way home.
    for (const auto& [score, wayOut] :
         {std::pair{700, "Btn_one"}, {300, "Btn_one"}, {900, "ButtonHome"}}) {
      GameController::Instance->SetScore(score);
      // The label shows the running score once it passes the best: 700, then still 700 over the
      // worse 300, then 900.
      EXPECT_EQ(TextOf("BestScore"), std::to_string(std::max(score, 700)));
      Tap("Pause");
      Tap(wayOut);
      PassInterstitial(*game);
      Wait(1);
    }
    const PlayerData saved = Saved();
    // None of these games was won or lost, so the best can only have been saved on the way out
    // through the pause panel. Each mode keeps its own.
    EXPECT_EQ(mode == Mode::Classic ? saved.HighScoreClassic : saved.HighScoreGravity, 900)
        << NameOf(mode);
    EXPECT_FALSE(Ui().ActiveSelf());
  }
}

TEST_F(FlowTest, LeavingFromThePreviewOrABlockedScreenLeavesNothingBehind) {
  OpenLevel(Player(6, 0));
  Ui().DisableMouseInput();
  Tap("LeaveLevel");
  Wait(0.2);
  EXPECT_FALSE(Ui().ActiveSelf());

  Hub().PlayGame(Mode::Classic);
  Wait(1);
  EXPECT_FALSE(Ui().PreviewIsShow());
  // This shot gets through only if the block set in the first game was lifted on leaving.
  Shoot();
  EXPECT_TRUE(IsShown("Firing"));
}

TEST_F(FlowTest, LoadingDotsLeaveTheAimPlaneAsTheyFoundIt) {
  StartAtMenu();
  for (const bool wasOn : {true, false}) {
    Ui().TurnPlane(wasOn);
    Object& dots = Object::Create("Dots");
    dots.Add<DotLoadingEffOnly>();
    // The second set of dots starts when the first has already turned the plane off. The state to
    // restore is the one before both, whichever of them is destroyed first.
    dots.AddChild("More").Add<DotLoadingEffOnly>();
    EXPECT_FALSE(CanAim());
    dots.Destroy();
    EXPECT_EQ(CanAim(), wasOn);
  }
}

TEST_F(FlowTest, ScoreBarAndStarsFollowTheScoreBothWays) {
  OpenLevel(Player(6, 0));
  Begin();
  Ui().SetScoreStar(300, 600);
  struct Case {
    int score;
    float fill;
    bool first, second;
  };
  // The bar fills in proportion to the second threshold: 299 / 600 is 0.498 and 300 / 600 is 0.5,
  // while 900 stops at 1. A star lights on reaching its threshold exactly.
  for (const Case& c : {Case{299, 0.498f, false, false}, Case{300, 0.5f, true, false},
                        Case{900, 1, true, true}, Case{0, 0, false, false}}) {
    GameController::Instance->SetScore(c.score);
    // Shorter than a star's pop-in, which must not light it again after a drop.
    Wait(c.score > 0 ? 0.2 : 1);
    EXPECT_NEAR(Ui()._scoreBar->object().LocalScale().x, c.fill, 0.001);
    EXPECT_EQ(Ui()._stars[0]->sprite == Ui()._starOpen, c.first) << c.score;
    EXPECT_EQ(Ui()._stars[1]->sprite == Ui()._starOpen, c.second) << c.score;
  }
}

TEST_F(FlowTest, TheViewIsRememberedButGravityIsAlwaysFlat) {
  StartMode(Mode::Classic);
  Tap("ToogleCamera");
  Wait(0.6);
  EXPECT_FALSE(Camera::Main()->orthographic);

  StartMode(Mode::Gravity);
  EXPECT_TRUE(Camera::Main()->orthographic);
  StartMode(Mode::Classic);
  EXPECT_FALSE(Camera::Main()->orthographic);
  EXPECT_NEAR(Camera::Main()->object().LocalRotation().x, -22, 0.001);
}

TEST_F(FlowTest, APauseLeavesTheProjectionOfEitherViewAlone) {
  OpenLevel(Player(6, 0));
  Begin();
  // The toggle at the end of each round switches the view, so the order here must alternate,
  // beginning with the flat one.
  for (const bool isFlat : {true, false, true}) {
    // A resume, then a replay, which both come through the paused panel.
    for (const char* button : {"Btn_Main", "Btn_one"}) {
      Tap("Pause");
      Tap(button);
      // The replay can bring an interstitial where the resume does not, so the cover is looked at
      // first.
      if (Ui()._adCover->ActiveSelf()) PassInterstitial(*game);
      EXPECT_EQ(Camera::Main()->orthographic, isFlat) << button;
      Wait(0.6);
      // Checked a second time after the panel's animation, which could still change the projection
      // late.
      EXPECT_EQ(Camera::Main()->orthographic, isFlat) << button;
      if (Ui().PreviewIsShow()) Begin();
    }
    Win();
    ClosePopups();
    Wait(2);
    Tap("Btn_Main");
    PassInterstitial(*game);
    Begin();
    Tap("ToogleCamera");
    Wait(0.6);
  }
}

TEST_F(FlowTest, OnlyAFirstClearCountsForMissionsAndUnlocks) {
  folder.Write("data/remote_config.json", R"({"popup_rate": "1"})");
  // The record has level 28 won already and 29 as the next one, so the first round is a repeat and
  // the second a first clear.
  for (const int level : {28, 29}) {
    OpenLevel(Player(29, 0), level);
    // Created after the level is opened and anew for each level, so only this game's events count.
    // The comparisons below read true as exactly one event and false as none.
    const EventCounter unlocks(EventID::OnNewLevelUnlock), stars(EventID::OnCollectNewStars);
    Begin();
    Win();
    const bool isFirstClear = level == 29;
    EXPECT_EQ(unlocks.count, isFirstClear);
    EXPECT_EQ(stars.count, isFirstClear);
    EXPECT_EQ(IsShown("UnlockInterestTrip"), isFirstClear);
    EXPECT_EQ(IsShown("UnlockRescue"), isFirstClear);
    EXPECT_EQ(Ui()._PopupRate->ActiveSelf(), isFirstClear);
  }
  EXPECT_EQ(DeviceStore().GetInt("popupUnlockInteresttrip"), 29);
}

TEST_F(FlowTest, InterstitialsArePacedByTheRuleInForce) {
  struct Case {
    const char* rule;
    bool isLenient;
    std::vector<std::array<int, 3>> rows;
    int firstNumber;
    // After each win in a row: whether an interstitial comes.
    std::string expected;
  };
  // Level numbers start at 1. In the first case they run from 6 to 13: ads come after 8 and 11,
  // then after each of 12 and 13. In the last, level 20 lies in both rows and follows the first,
  // with its third win; 22 follows the second row, and 23 and 24 match none.
  const Case cases[] = {
      {"every third up to level 11", false, {}, 6, "--x--xxx"},
      {"none up to level 17, then every second", true, {}, 16, "---x-x"},
      {"always after level 51", true, {}, 51, "-xx"},
      {"the first matching row, and none without", false, {{1, 20, 3}, {20, 22, 2}}, 18, "--x-x--"},
  };
  for (const Case& c : cases) {
    OpenLevel(Player(60, 0), c.firstNumber - 1);
    Hub().Ads_08092021 = c.isLenient;
    // Replaces the rows of the previous case with an empty list. Cases without rows of their own
    // are then decided by the flag and the level number.
    Hub().interAdsConfig.emplace();
    for (const auto& [from, to, space] : c.rows) {
      Hub().interAdsConfig->interConfig.push_back({from, to, space});
    }
    std::string seen;
    while (seen.size() < c.expected.size()) {
      Begin();
      Ui().ChangeState(StatePlayPanel::Win);
      Wait(0.1);
      Tap("Btn_Main");
      seen += PassInterstitial(*game) ? 'x' : '-';
      // Each win must move on by exactly one level, or the marks would no longer line up with the
      // level numbers.
      ASSERT_EQ(Hub().CurrentLevel(), c.firstNumber - 1 + static_cast<int>(seen.size()));
    }
    EXPECT_EQ(seen, c.expected) << c.rule;
  }
}

TEST_F(FlowTest, NoButtonActsWhileAnInterstitialsActionIsPending) {
  // Offline there is no ad to cover the buttons, but the action still comes half a second late.
  settings = R"({"probe_host": ""})";
  OpenLevel(Player(60, 0), 55);
  Begin();
  Ui().ChangeState(StatePlayPanel::Win);
  Wait(0.1);
  Tap("Btn_Main");
  EXPECT_FALSE(game->Tap("Btn_Main"));
  EXPECT_FALSE(game->Tap("Btn_one"));
  PassInterstitial(*game);
  Wait(1);
  // One step from 55 to 56, although three taps were tried.
  EXPECT_EQ(Hub().CurrentLevel(), 56);
  EXPECT_TRUE(Ui().PreviewIsShow());
}

TEST_F(FlowTest, NextAfterTheLastLevelEndsPlayWithoutAPreview) {
  StartAtMenu();
  // The level table can be read only from a running game, hence the start at the menu. The index
  // is that of the last level.
  PlayerData record = Player(Find<ReadWrite>()._levels.size() - 1, 0);
  // Without ads, nothing stands between the button and the end of play, so the result can be
  // checked at once.
  record.IsRemoveAds = true;
  OpenLevel(record);
  Begin();
  Win();
  ClosePopups();
  Tap("Btn_Main");
  EXPECT_FALSE(Ui().ActiveSelf());
  EXPECT_FALSE(Ui().PreviewIsShow());
}

TEST_F(FlowTest, AHundredBallsGameCountsOnceAndItsMainButtonReplays) {
  StartMode(Mode::_100Ball);
  const EventCounter games(EventID::OnPlay100Ball);
  // The replay is tapped once well after the win and once almost immediately, while the panel is
  // still appearing.
  for (const double linger : {2.0, 0.1}) {
    Shoot();
    // A game in this mode is a single shot, so calling the balls back ends it as a win.
    Tap("FunctionBackAllBall");
    ASSERT_TRUE(game->WaitUntil([] { return State() == StatePlayPanel::Win; }));
    Wait(linger);
    Tap("Btn_Main");
    Wait(2);
    EXPECT_EQ(State(), StatePlayPanel::Play);
  }
  // Two games have been finished and a third has begun, and the count stands at two.
  EXPECT_EQ(games.count, 2);
}

}  // namespace
}  // namespace quindle
