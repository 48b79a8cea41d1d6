// Vertical scrolling, and long lists that keep only the rows on screen.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/template.h"
#include "engine/ui/pointer.h"

namespace engine {

// Clips its content and moves it by drag and wheel, with inertia and soft ends, in real time.
class ScrollView : public Control {
 public:
  // The content is a child that hangs from the top at full width; give it a height or a fitter.
  static ScrollView& Create(Object& parent, std::string name, const Placement& placement);

  Object& Content() const { return *_content; }
  // How far the content's top is above the view's: its anchored y.
  float Offset() const { return _content->AnchoredPosition().y; }
  float MaxOffset() const;
  // Clamps to the content and stops any glide.
  void SetOffset(float offset);
  // 1 is the top and 0 the bottom.
  void SetVerticalPosition(float position) { SetOffset((1 - position) * MaxOffset()); }

  bool WantsPress() const override { return false; }
  bool WantsDrag() const override { return true; }
  void OnDrag(Vec2 point, Vec2 movement) override;
  void OnDragEnd() override { _isDragged = false; }
  void OnWheel(float notches) override;
  void OnUpdate() override;
  void OnHide() override;

 private:
  void MoveBy(float distance);

  Handle<Object> _content;
  float _velocity = 0;
  bool _isDragged = false;
};

// Rows of one height in the ScrollView on its object.
class RecycledList : public Component {
 public:
  // Answers a row from NewItem, filled for the index; null leaves a gap.
  using Provider = std::function<Object*(RecycledList& list, int index)>;

  // From one row's centre to the next.
  float rowPitch = 100;
  // Before the first row and after the last.
  float padding = 0;
  // Row 0 is at the bottom.
  bool growsUpward = false;

  // NewItem finds it by its name.
  void AddTemplate(Template row);
  Object& NewItem(std::string_view templateName);

  // The provider's owner must live as long as the list.
  void Init(int count, Provider provider);
  void SetItemCount(int count);
  int ItemCount() const { return _count; }
  // Brings a row to the list's starting edge, and then `offset` of the view's height away from it.
  void MoveToItem(int index, float offset);
  // Null when that row is not on screen.
  Object* ShownItem(int index) const;
  // Asks the provider again for every row on screen.
  void RefreshShownItems();

  void OnLateUpdate() override { ShowVisibleRows(); }

 private:
  void ShowVisibleRows();

  std::vector<Template> _templates;
  Provider _provider;
  int _count = 0;
  std::map<int, Handle<Object>> _rows;
};

}  // namespace engine
