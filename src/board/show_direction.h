// The dotted line that shows where the balls will fly, and its demonstration on the first level.
#pragma once

#include <array>

#include "core/game.h"
#include "engine/physics/physics.h"
#include "engine/template.h"

namespace quindle {

// The children of its object are the fixed dots.
class ShowDirection : public Component {
 public:
  // Set by the scene.
  float _distance = 0.3f;
  // The play screen's indicator.
  Handle<Image> _goldenAim;
  std::string border = "Border";
  std::string brick = "Brick";
  // One marker for each counted bounce.
  std::array<Handle<Object>, 3> _reflectObj;
  // For when the fixed dots run out.
  Template _extraDot;

  // The ball's diameter. The launcher sets it at every level start.
  float _scaleBall = 0.5f;

  // Bounces once off the walls, or with golden aim three times off walls and bricks.
  void ShowDir(Vec2 startPos, Vec2 dir);
  // A straight line.
  void ShowDirGravity(Vec2 startPos, Vec2 dir);
  void CancelShow();
  // Shows the fixed dots again where they last stood.
  void ActiveShow();
  void SetGoldenAim(bool isGoldenAim);
  bool IsGoldenAim() const { return _isGoldenAim; }
  void ClearClone();
  void SetColorGolden();
  void DeSetColorGolden();

  void OnCreate() override;
  void OnShow() override;

 private:
  struct Pen;

  // Moves the pen from one dot to the next, and answers whether the line goes on.
  bool Advance(Pen& pen, bool isExtraDot);
  void PlaceDot(std::size_t index, Vec2 position);
  void HideDotsFrom(std::size_t index);
  void HideMarkers();
  void ColorDots(Color color);

  std::vector<Handle<SpriteRenderer>> _dots;
  std::vector<Handle<Object>> cloneDots;
  LayerMask layerCheck = 0;
  bool _isGoldenAim = false;
  // How many fixed dots ActiveShow shows.
  std::size_t _numberBall = 0;
  // The dots were coloured since golden aim was last switched.
  bool isSetColor = false;
};

// Sweeps the preview to and fro until the player's first press.
class ShowDirLevel1 : public Component {
 public:
  // Set by the scene.
  Vec2 startDir{0, 1};
  Vec2 endDir{0, 1};
  Handle<ShowDirection> showDirection;
  // The hint, and the hand in it, which is held at the fire point plus the swept vector.
  Handle<Object> obj;
  Handle<Object> hand;

  void StopDir();

  void OnShow() override;
  void OnUpdate() override;
  void OnHide() override { EndDemonstration(); }

 private:
  Routine Sweep();
  void EndDemonstration();
};

}  // namespace quindle
