// What every brick is: a cell, a number, a colour pair and one way to be hit.
#pragma once

#include <limits>

#include "board/general_config.h"
#include "engine/render/sprite.h"
#include "engine/tween.h"

namespace quindle {

class Ball;

// Destroys any brick that takes it.
inline constexpr int kLethalHit = std::numeric_limits<int>::max();
// How far a gravity board rises in one step.
inline constexpr float kGravityStep = 1.48f;

class BaseBrick : public Component {
 public:
  enum class TypeEffect { None, Cube, Triangle, Bomb };

  // Set by the template. The mesh and the label may be missing.
  Handle<MeshRenderer> _mesh;
  Handle<Text> Score;
  GeneralConfig::CoupleColor CoupleColor;
  int CurrentPoint = 1;
  float MultipleTime = 1;
  bool CanMove = true;
  // It scores, and it must be cleared to win.
  bool CalculateScore = false;
  // Finish actions run at the destruction instead of at the next board step.
  bool _activeAction = false;
  TypeEffect _effect = TypeEffect::Cube;
  // How it looks from the front. A shaded picture is drawn in the brick's colour.
  Sprite picture;
  // The corners of its collider in a cell of side 1. Empty leaves the collider as it is.
  std::vector<Vec2> outline;

  // Rows count upward, and columns from the left.
  int Row = 0;
  int Column = 0;
  // Told the cell when the brick has been destroyed.
  Signal<int, int> ActionWhenFinish;
  // From the destruction on. Some kinds stay shown a moment longer.
  bool WasCalculateScore = false;

  int Point() const { return CurrentPoint; }
  // Writes the number and nothing else of the set-up; 0 or less destroys the brick, once.
  void UpdatePoint(int value);
  bool IsStanding() const { return !WasCalculateScore && ActiveSelf(); }
  // The y at which the running move will leave it.
  float RestY() const;

  bool CanCalculateScore() const { return CalculateScore; }
  bool CanMoveBlock() const { return CanMove; }
  int RowInMap() const { return Row; }
  int ColumnInMap() const { return Column; }
  void SetRow(int row) { Row = row; }
  void SetColumn(int column) { Column = column; }
  const GeneralConfig::CoupleColor& GetColor() const { return CoupleColor; }
  TypeEffect GetTypeEffect() const { return _effect; }
  void SetTypeEffect(TypeEffect type) { _effect = type; }
  // One flat colour, in place of its colour type's pair.
  void SetColor(Color color);
  // Draws it at `fill` of a cell, while its collider covers the whole cell so that no seam is left.
  void FitCell(float cell, float fill);

  virtual void MoveDown() { MoveDown(1); }
  virtual void MoveDown(float y);
  virtual void MoveUp();
  // Hides it, scores and throws its debris.
  virtual void DeActiveBrick();
  // Gives it a starting number, times `MultipleTime` unless that is ignored.
  virtual void SetPoint(int startPoint, bool ignoreMulti);
  virtual void TakeHit(int valueHit, bool isByEffect, bool isByItem, Ball* ballBlow = nullptr);
  virtual void UndoColor();
  // Flashes, and settles on the colour that goes with the number.
  virtual void ChangeColor();
  // Brings it back with that number, as it was before the turn that is being undone.
  virtual void Restore(int number);

  // The start-up colour set-up.
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnHide() override;
  void Decorate(DrawState& state) const override;

 protected:
  // The base destruction, a moment from now, so that the brick is seen to go off.
  void DeActiveSoon();

  // The number that the colour gradient is measured against.
  int _maxPoint = 0;
  bool isSetColor = false;

 private:
  void Slide(float offset);
  void TakeTableColor();

  Tween _slide;
  float _restY = 0;
  Job _pendingHide;
  // Hits come too often to make a tween of each flash.
  bool _isFlashing = false;
  float _flashAge = 0;
  Color _flashFrom;
  Color _flashTo;
};

}  // namespace quindle
