// Components that place an object's active children, or size the object, once a frame.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Layout : public Component {
 public:
  virtual void Arrange() = 0;
  void OnShow() override;
};

// Runs every shown layout now, the innermost first.
void RefreshLayouts();

class LayoutGroup : public Layout {
 public:
  Vec2 spacing{0};
  Vec2 padding{0};

  // What the children took up when last arranged, padding included.
  Vec2 PreferredSize() const { return _preferredSize; }

 protected:
  Vec2 _preferredSize{0};
};

// Cells of one size, in rows from the top, the whole grid centred across the object.
class GridLayout : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  // 0 fits as many as the width allows.
  int columns = 0;

  void Arrange() override;
};

// Children at their own sizes: a column from the top, or a row centred in the object.
class StackLayout : public LayoutGroup {
 public:
  bool isHorizontal = false;

  void Arrange() override;
};

// Gives the object the height that its layout group prefers. Add it after the group.
class ContentFitter : public Layout {
 public:
  void Arrange() override;
};

}  // namespace engine
