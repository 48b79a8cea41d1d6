// Buttons, toggles, sliders, drop-downs, input fields and tooltips. They hold behaviour only; a
// theme gives them their pictures.
#pragma once

#include <string>
#include <vector>

#include "engine/render/text.h"
#include "engine/template.h"
#include "engine/ui/pointer.h"

namespace engine {

// Draws itself and its descendants smaller and darker while pressed, and grey while disabled.
class Pressable : public Control {
 public:
  bool showsPress = true;
  // Whether it looks grey while it alone is not interactable.
  bool showsDisabled = true;

  void OnPress(Vec2) override { _isPressed = true; }
  void OnRelease() override { _isPressed = false; }
  void OnHide() override { _isPressed = false; }
  void Decorate(DrawState& state) const override;

 private:
  bool _isPressed = false;
};

class Button : public Pressable {
 public:
  Signal<> onClick;

  void OnClick() override { onClick(); }
};

class Toggle;

// Keeps at most one of its toggles on. A click never switches the last one off.
class ToggleGroup : public Component {
 public:
  void Add(Toggle& toggle);
  // Null when none is on.
  Toggle* FirstOn() const;

 private:
  friend class Toggle;

  std::vector<Handle<Toggle>> _toggles;
};

class Toggle : public Pressable {
 public:
  // Shown exactly while the toggle is on, when set.
  Handle<Object> mark;
  Signal<bool> onValueChanged;

  bool IsOn() const { return _isOn; }
  // Tells the listeners when the value changes.
  void SetOn(bool isOn);
  void SetOnWithoutNotify(bool isOn);

  void OnShow() override { SetOnWithoutNotify(_isOn); }
  void OnClick() override { SetOn(!_isOn || _group); }

 private:
  friend class ToggleGroup;

  Handle<ToggleGroup> _group;
  bool _isOn = false;
};

// Horizontal. A press or a drag anywhere on it sets the value and always tells the listeners.
class Slider : public Control {
 public:
  // Anchored along its parent's width by the value.
  Handle<Object> knob;
  Signal<float> onValueChanged;

  // 0 to 1.
  float Value() const { return _value; }
  void SetValueWithoutNotify(float value);

  bool WantsDrag() const override { return true; }
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point, Vec2 movement) override;
  void Decorate(DrawState& state) const override { state.isGreyed |= !interactable; }

 private:
  float _value = 0.5f;
};

class Dropdown : public Pressable {
 public:
  Handle<Text> caption;
  // The panel of the open list, and one row of it: a Button with a Text below it. Rows are named
  // "Option0", "Option1" and so on.
  Template listTemplate;
  Template rowTemplate;
  Signal<int> onValueChanged;

  void SetOptions(std::vector<std::string> options);
  const std::vector<std::string>& Options() const { return _options; }
  int Value() const { return _value; }
  // Clamps to the options, and tells the listeners when the value changes.
  void SetValue(int value);

  void OnClick() override;
  void OnUpdate() override;
  void OnHide() override;

 private:
  void Close();

  std::vector<std::string> _options;
  int _value = 0;
  Handle<Object> _openList;
};

// One line of text. A click gives it the keyboard; enter or a press elsewhere takes it away.
class InputField : public Control {
 public:
  Handle<Text> label;
  // Shown while the field is empty, and while it has the keyboard, when set.
  Handle<Object> placeholder;
  Handle<Object> caret;
  std::size_t characterLimit = 64;
  Signal<> onSubmit;

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);

  void OnClick() override { _hasFocus = true; }
  void OnUpdate() override;
  void OnHide() override { _hasFocus = false; }

 private:
  void Type(std::string_view typed);

  std::string _text;
  bool _hasFocus = false;
};

// Shows a bubble above its object while that is pressed, even when its control is disabled.
class Tooltip : public Control {
 public:
  // An object with a Text at or below it.
  Template bubbleTemplate;
  std::string text;

  // Closes the open tooltip, whichever it is.
  static void ResetPressed();

  bool ListensWhileDisabled() const override { return true; }
  void OnPress(Vec2 point) override;
  // It lingers, so that a quick click can be read too.
  void OnRelease() override;
  void OnHide() override;

 private:
  static inline Handle<Tooltip> s_pressed;

  Handle<Object> _bubble;
};

}  // namespace engine
