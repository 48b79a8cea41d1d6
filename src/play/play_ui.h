// The play screen. Its parts are the state machine (play_ui.cpp), the displays and the camera view
// (play_ui_hud.cpp), the way from one level to the next (play_ui_flow.cpp) and the paid helps
// (play_ui_helps.cpp).
#pragma once

#include <any>
#include <array>
#include <string_view>

#include "core/daily_count.h"
#include "core/enums.h"
#include "core/game.h"
#include "engine/render/sprite.h"
#include "engine/tween.h"

namespace quindle {

class FinishPanel;
class FunctionButton;
class PigBank;
class PopupAnimation;
class PopupPreview;
class ShowDirection;

// The names are also the placements of some ads.
enum class StatePlayPanel { Play, Pause, Win, Lose };

constexpr std::string_view NameOf(StatePlayPanel state) {
  constexpr std::array<std::string_view, 4> kNames{"Play", "Pause", "Win", "Lose"};
  return std::size_t(state) < kNames.size() ? kNames[std::size_t(state)] : "Other";
}

// The modes whose levels begin with the preview.
constexpr bool HasPreview(Mode mode) {
  return mode == Mode::Normal || mode == Mode::NewMaps || mode == Mode::Happy;
}

class PlayUI : public Component {
 public:
  static inline Handle<PlayUI> Instance;

  static constexpr int rubyForUndo = 200;
  static constexpr int kRevivePrice = 100;
  static constexpr int kGoldenAimPrice = 50;
  // What either ruby video pays.
  static constexpr int kVideoRubies = 20;

  // --- Set by the scene: panels and popups ---

  Handle<FinishPanel> _FinishPanel;
  Handle<Object> _mainPanel, _gravityPanel;
  // The launchers aim only while this is shown.
  Handle<Object> _plane;
  Handle<Object> disableMouseInputPanel;
  // Unseen, over all the rest, and tagged as a popup: takes presses and the back key while an ad's
  // outcome is awaited.
  Handle<Object> _adCover;
  Handle<PopupPreview> _preview;
  Handle<PopupAnimation> _revive, _description;
  Handle<PopupAnimation> popupUnlockInteresttrip, popupUnlockRescueMode;
  Handle<Object> _PopupRate, shopPage;
  Handle<PigBank> _pigBank;
  Handle<ShowDirection> _showDirControl;
  Handle<FunctionButton> _functionButton;

  // --- The header ---

  Handle<Object> _rescueMode, _normalMode, _normalBarMode, _classicMode;
  // Stands in place of the score bar in 100 balls.
  Handle<Object> _oneShotMode;
  Handle<Button> btnPause;
  Handle<Object> _btn2D, _btn3D;
  // The score at once, and counting up.
  Handle<Text> _score, _scoreTxt;
  // Names the level or the mode.
  Handle<Text> _levelTxt;
  Handle<Text> _classicCurrentScore, _classicHighScore, _gravityHighScore, _rescuseTxt;
  Handle<Image> _scoreBar;
  // The star that every win earns, and the marks of the two thresholds.
  Handle<Image> _stars0;
  std::array<Handle<Image>, 2> _stars;
  Sprite _starClose, _starOpen;
  Sprite _starCloseInterest, _starOpenInterest;
  Sprite _xmasballCloseInterest, _xmasballOpenInterest;

  // --- The footer: one form for aiming and one for while the balls fly ---

  Handle<Object> _normal, _inFire;
  Handle<Button> _btnUndo, _btnAddBall, _btnDescription, _btnShopBall;
  Handle<Button> _btnUndoGravity, _btnRecallGravity;
  Handle<Button> _btnGet10Balls, _btnGoldenAim, _btnPlayPreview;
  Handle<Slider> _aimSlider;
  Handle<Object> _btnGoldenVideo, _btnGoldenAimRuby, _tickGoldenAimIcon, _iconGoldenAimCenter;
  // The preview's offer to start with the golden aim.
  Handle<Object> _btnPlayGoldenAim;
  Handle<Text> _txtGoldenAimFree, _textVideo;

  // --- The revive popup ---

  Handle<Image> _imgRePlay;
  Sprite _reviveGem, _reviveVideo;
  Handle<Text> _textWatchAdsToRevive, _textGem, _textGemCenter, _textRemove;

  // --- The camera ---

  Handle<Camera> _cameraMain;
  Vec3 view3DCamRotation{-22, 0, 0}, view3DCamPos{0, -11.51f, -22.4f};
  Vec3 view2DCamRotation{0, 0, 0}, view2DCamPos{0, -1.9f, -22.4f};
  // As the camera fitter computed it.
  float orthographicSize = 0;

  // --- The state machine ---

  StatePlayPanel currentState() const { return _currentState; }
  void ChangeState(StatePlayPanel newState);
  void ChangeState(int newState) { ChangeState(static_cast<StatePlayPanel>(newState)); }
  // Back to Play, without that state's set-up.
  void ResetState() { _currentState = StatePlayPanel::Play; }
  // The finish panel, or else the mode's HUD.
  void OpenPanel(bool isActive);
  void OpenLose();
  void TurnPlane(bool isActive);
  void OpenPreview(bool isActive);
  bool PreviewIsShow() const;
  // The input blocker. Taking it down puts the aim plane back as it was.
  void DisableMouseInput();
  void EnableMouseInput();

  // --- Displays ---

  // Such as "Level 12" or "Classic".
  static std::string LevelName();
  void ChangeScore(int score);
  // The scores of two and of three stars.
  void SetScoreStar(int score, int score2);
  // The footer of the turn: the recall and the undo while the balls fly, else the helps and items,
  // which may be used at once.
  void ChangeFooter(bool isOnFire);
  // The helps and items, shown while the board steps and used only once it lets the player shoot.
  void HoldFooter();
  void ReleaseFooter();
  void CheckBtnUndoFade();
  void SetCameraView(bool isSetNow);
  void ToogleCamera();
  void FunctionBackAllBall();
  void OpenDescription(bool isActive);
  void SetCountDownTime(int time);
  void SetTurn(int turn);

  // --- From one level to the next ---

  // The finish panel's buttons: Replay or Home, and Resume, Replay or Next.
  void Btn_one();
  void Btn_Main();
  void Btn_Share() {}
  void GoToHome();
  void OpenInteresttrip();
  void OpenRescueMode();
  void BackToMainMenu();
  void Nextlevel();
  void NextLevelWithoutAds();
  void ResetBallOneTime();
  // Ends play, on the interest trip's map when that was being played.
  void LeaveLevel();

  // --- Ads. Their outcome comes some time after they have gone. Until then the screen takes no
  // input, so that a second tap cannot skip a level or pay for what a video has just earned. ---

  void AfterInterstitial(const std::string& placement, Action action);
  // An interstitial is under way that leads out of a finished or given-up game.
  bool IsLeavingGame() const;
  // The finish panel shows the game's result, or the player is leaving the game.
  bool IsGameOverOnScreen() const;
  void AfterVideo(const std::string& placement, Action finish, Action close = {});
  // What both ruby videos pay, with its popup.
  static void GrantVideoRubies();

  // --- Paid helps ---

  void Revive();
  void FunctionUndo();
  void UseGoldenAimInLevel();
  void TryUseGoldenAim();
  // Also starts the level.
  void TryUseGoldenAim2();
  void ShowGoldenAim(bool isUseVideo);
  void CheckGoldenAimVideo();
  void InternetChange(const std::any& para);
  // The ruby video, and its count for the day.
  void WatchToGet();
  void Load();
  void Save() const;
  // A screen left up across midnight shows the new day's count.
  void ShowRubyVideosOfANewDay();
  // The dice.
  void WatchAddGet10Ball();
  void DiceHide();
  void ShowButton10Balls();

  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnHide() override;
  void OnDestroy() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  // 1 for the 3D view, 0 for the 2D view.
  static constexpr const char* kViewKey = "View3D";

  struct StarSprites {
    Sprite closed, open;
  };

  void EnterPlay(bool isFreshStart);
  void PauseUnlessBlocked();
  void EnterPause();
  void EnterWin();
  void EnterLose();
  void CelebrateFirstClear();
  void CheckEnableRate();
  void OfferRating();
  void ShowPlaneIfPlaying();
  void ClearInterruptions();
  bool IsCovered() const;

  void ShowModeGroups();
  void ShowLevelAndBest();
  StarSprites StarsOfMode() const;
  void ShowViewButtons();
  void CheckBtnUndoGravity(bool isPossible);

  void Replay();
  void LeaveForRescuePopup();
  bool IsInterstitialDue();
  void StartNextLevel(bool withPreview);
  Action UncoverThen(Action action);

  bool CanReviveByVideo() const;
  void OfferRevive();
  void ShowRevivePrice();
  void RemoveThreeRow(bool isUseVideo);
  void ResetGoldenAim();
  void CheckGoldenAimButton();
  void CheckCanUseGoldenVideo(bool hasInternet);
  void ShowGoldenAimFace(const Handle<Object>& face);
  bool BuyGoldenAim();
  Routine GiveFreeGoldenAim();
  Routine IntroduceGoldenAim();

  StatePlayPanel _currentState = StatePlayPanel::Play;
  bool isFirstOpen = true;
  bool isReadyToRate = true;
  bool saveStatePlane = false;
  // The game clock was stopped because something covers the game.
  bool _isHeld = false;
  // The ad cover waits for an interstitial, not a video.
  bool _isCoverForInterstitial = false;
  // Wins in a row that went on without an interstitial.
  int countInter = 0;

  std::array<int, 2> _scoreStars{};
  // Where the count-up stands.
  int _currentScore = 0;
  Tween _scoreRun, _bar;
  bool is3D = false;
  std::array<Tween, 2> _cameraMoves;

  // One more than the revives paid for in this game of the level.
  int countRevive = 1;
  // The video revive and the golden-aim video are once per run of the application, so they
  // outlive the scene that a cloud download loads again.
  struct OncePerRun {
    bool _canUseVideo = true;
    bool _IsUsedVideoGoldenAim = false;
  };
  static OncePerRun& Run();
  // The video of this revive offer could not be shown.
  bool _isReviveVideoFailed = false;
  bool _canUseVideoGoldenAim = true;
  // The golden aim is on for this level.
  bool tryGoldenAim = false;
  Job _goldenAimShow;
  Tween _goldenAimMove;
  // Ruby videos left today.
  static constexpr int kRubyVideosPerDay = 10;
  int _currenWatch = 0;
  DailyCount _rubyVideosToday{"timeWatchRevive", "revive", kRubyVideosPerDay};
  // The dice on show was rolled from the footer.
  bool IsGet10BallClick = false;
};

}  // namespace quindle
