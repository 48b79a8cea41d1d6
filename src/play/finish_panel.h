// The one panel that covers the board when play stops: paused, won or lost.
#pragma once

#include <array>
#include <optional>

#include "core/game.h"
#include "engine/render/particles.h"

namespace quindle {

class FinishPanel : public Component {
 public:
  // Each star has one child, which is shown once it is earned.
  using StarRow = std::array<Handle<Image>, 3>;

  // A button's picture and the word beside it.
  struct Face {
    Sprite icon;
    std::string caption;
  };

  // The window is as tall as its form needs.
  Handle<Object> window;
  float pauseHeight = 0, finishHeight = 0;
  Handle<Object> HeaderPause, HeaderFinish;
  Handle<Image> borderHearder;
  // Behind "Clear" or "Fail".
  Handle<Image> resultRibbon;
  Color winColor, loseColor;
  // For a win or a new best score.
  Handle<ParticleSystem> confetti;

  // One is shown, by the mode.
  Handle<Object> NormalTitle, _100BallTitle, ClassicTitle, GravityTitle;
  Handle<Object> InterestTitle, XmasTitle, RescueTitle;
  Handle<Text> _text, _status, _levelInterest, _statusInterest, _levelXmas;
  Handle<Text> _failOrClear, _failOrClear2, _failOrClearRescue;
  Handle<Text> _scoreNormal, _score100Ball, _scoreClassic, _scoreGravity;
  Handle<Text> _highScore100Ball, _highScoreClassic, _highScoreGravity;

  Handle<Object> barGroup, starsGroup, starsRedGroup;
  StarRow _star, _starReds, _ballXmas;
  Sprite starFull, starSocket, SNull, XmasBallRed, XmasBallNull;
  // Stand where a result has no stars to show.
  Handle<Object> trophy, defeat, rescued;

  Handle<Image> Music;
  Sprite MOn, MOff;
  Handle<Button> btnWatchAds;
  Handle<Image> FirstButton, MainButton;
  Handle<Text> firstCaption, mainCaption;
  Face Home, Replay, Resume, Next, HomeInterest;

  // Pause is (false, true), a win (true, true) and a loss (true, false).
  void ShowPanel(bool isShowFinish, bool isWin);
  // The panel is up with a game's result, not paused.
  bool IsFinishShown() const { return ActiveSelf() && HeaderFinish->ActiveSelf(); }

  void ButtonSound();
  void ButtonHome();
  void OpenInterestTrip();
  void WatchAds20Rubies();

  void OnShow() override;
  void OnHide() override;

 private:
  void ReportGame(bool isWin);
  void ShowResult(bool isWin);
  void ShowScores();
  // The buttons' faces and the stars.
  void SetIconFinish(bool isWin);
  void SetFaces(const Face& first, const Face& main);
  void ShowSoundState();
  Routine RevealStars(StarRow stars);

  // Whether the camera was orthographic when the stars last started, until a hiding gives it back;
  // none otherwise, since a pause leaves the projection of the view as it found it.
  std::optional<bool> camView;
  // A 100-balls game fills the panel twice in one showing.
  bool _isReported = false;
};

}  // namespace quindle
