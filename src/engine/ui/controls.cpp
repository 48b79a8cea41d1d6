/*
 * Implements how controls react to the pointer, the keyboard and being hidden. Press, drag and
 * click calls change a control's value, update the objects that show it, and then fire its signal;
 * the WithoutNotify setters stop before the signal. Drop-down lists and tooltip bubbles are built
 * from templates under the owner's canvas when opened and destroyed on closing, with a handle
 * telling whether one is still open.
 */
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/world.h"

namespace engine {
namespace {

Object& CanvasOf(const Object& object) { return object.GetInParent<Canvas>()->object(); }

void KeepOnScreen(Object& object) {
  constexpr float kMargin = 16;
  // Slack is how far the centre may stray from the canvas origin on each axis. A 400 wide object
  // on a 1242 wide canvas gets (1242 - 400) / 2 - 16 = 405. An object too big to fit gets 0 and is
  // centred, which also keeps the clamp's bounds in order.
  const Vec2 slack = glm::max((Canvas::Size() - object.Size()) / 2.f - kMargin, 0.f);
  const Vec2 centre = object.WorldRect().Centre();
  object.SetAnchoredPosition(object.AnchoredPosition() + glm::clamp(centre, -slack, slack) -
                             centre);
}

}  // namespace

void Pressable::Decorate(DrawState& state) const {
  // A group that disables its controls greys them all, whatever each shows when it alone is off.
  if (interactable ? !CanInteract() : showsDisabled) {
    state.isGreyed = true;
    state.tint = state.tint * Color::Grey(0.88f);
  } else if (_isPressed && showsPress) {
    state.ScaleAbout(object().WorldRect().Centre(), 0.94f);
    state.tint = state.tint * Color::Grey(0.88f);
  }
}

void ToggleGroup::Add(Toggle& toggle) {
  toggle._group = this;
  _toggles.emplace_back(toggle);
}

Toggle* ToggleGroup::FirstOn() const {
  const auto found = std::ranges::find_if(_toggles, [](const auto& t) { return t && t->IsOn(); });
  return found == _toggles.end() ? nullptr : found->Get();
}

void Toggle::SetOn(bool isOn) {
  if (isOn == _isOn) return;
  if (isOn && _group) {
    // The other toggle goes off first, so its listeners hear before this one's. The nested call
    // passes false and therefore skips this branch, which ends the recursion.
    if (Toggle* other = _group->FirstOn()) other->SetOn(false);
  }
  SetOnWithoutNotify(isOn);
  onValueChanged(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
  _isOn = isOn;
  if (mark) mark->SetActive(isOn);
}

void Slider::SetValueWithoutNotify(float value) {
  _value = Clamp01(value);
  Placement placement = knob->GetPlacement();
  placement.anchorMin.x = placement.anchorMax.x = _value;
  knob->Place(placement);
}

void Slider::OnPress(Vec2 point) {
  const Rect track = knob->Parent()->WorldRect();
  // A track without width would make the division below meaningless.
  if (track.Size().x <= 0) return;
  SetValueWithoutNotify((point.x - track.min.x) / track.Size().x);
  onValueChanged(_value);
}

void Slider::OnDrag(Vec2 point, Vec2 movement) {
  // A purely vertical drag leaves the value alone and doesn't notify.
  if (movement.x != 0) OnPress(point);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  _value = 0;
  caption->SetText(_options.empty() ? "" : _options.front());
}

void Dropdown::SetValue(int value) {
  if (_options.empty()) return;
  value = std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
  caption->SetText(_options[static_cast<std::size_t>(value)]);
  // The new value is stored before the signal fires, so a listener that reads Value() sees it.
  if (std::exchange(_value, value) != value) onValueChanged(value);
}

void Dropdown::OnClick() {
  constexpr float kPadding = 20;
  constexpr float kMostRows = 8.5f;
  Close();
  // The blocker fills the canvas with a transparent image that still takes the pointer, so a click
  // outside the list closes it. The panel is its child, and destroying the blocker removes the
  // whole list.
  Object& blocker = CanvasOf(object()).AddChild("DropdownList", Fill());
  _openList = blocker;
  blocker.Add<Image>(Sprite(), Color::Clear());
  auto& outside = blocker.Add<Button>();
  outside.showsPress = false;
  outside.onClick.Add(this, &Dropdown::Close);

  const Rect anchor = object().WorldRect();
  const float rowHeight = rowTemplate.Prototype().Size().y;
  const auto count = static_cast<float>(_options.size());
  // At most 8.5 rows show, and the rest scroll. With rows 100 high, 3 options give 340 and 20
  // options give 890.
  const float height = std::min(count, kMostRows) * rowHeight + 2 * kPadding;
  Object& panel = listTemplate.Instantiate(&blocker);
  panel.Place(At(anchor.Centre().x, anchor.min.y - height / 2, anchor.Size().x, height));
  KeepOnScreen(panel);

  Object& rows = ScrollView::Create(panel, "Options", Fill(kPadding)).Content();
  rows.SetSize({rows.Size().x, count * rowHeight});
  for (int i = 0; const std::string& option : _options) {
    Object& row = rowTemplate.Instantiate(&rows);
    row.SetName("Option" + std::to_string(i));
    row.Place(TopBand(rowHeight, static_cast<float>(i) * rowHeight));
    row.GetInChildren<Text>()->SetText(option);
    // The capture copies i and then advances it, which is the loop's increment; the name and
    // position above must use i before this.
    row.Require<Button>().onClick.Add(this, [this, index = i++] {
      Close();
      SetValue(index);
    });
  }
}

void Dropdown::OnUpdate() {
  if (!_openList || !Input::BackPressed()) return;
  Input::ConsumeBack();
  Close();
}

void Dropdown::OnHide() {
  Pressable::OnHide();
  Close();
}

void Dropdown::Close() {
  if (_openList) _openList->Destroy();
}

void InputField::SetText(std::string text) {
  _text = std::move(text);
  label->SetText(_text);
}

void InputField::OnUpdate() {
  // Any press drops the focus, even one on this field; OnClick gives it back on release.
  if (Input::PointerPressed()) _hasFocus = false;
  if (_hasFocus) Type(Service<InputQueue>().Current().typed);
  if (placeholder) placeholder->SetActive(_text.empty() && !_hasFocus);
  if (!caret) return;
  caret->SetActive(_hasFocus && std::fmod(Time::Now(Clock::Real), 1.0) < 0.6);
  const Rect text = label->Bounds();
  caret->SetPosition(
      TransformPoint(label->object().WorldMatrix(), {text.max.x + 4, text.Centre().y, 0}));
}

void InputField::Type(std::string_view typed) {
  if (typed.empty()) return;
  // Working in code points lets a backspace remove a whole one and makes the limit count them
  // rather than bytes.
  std::u32string text = DecodeUtf8(_text);
  for (const char32_t key : DecodeUtf8(typed)) {
    // Enter clears the focus, so later characters in the same batch are dropped: "ab\ncd" adds
    // "ab" and submits. The text is stored before onSubmit, for listeners to read.
    if (key == '\n') _hasFocus = false;
    if (key == '\b' && !text.empty()) text.pop_back();
    if (key >= ' ' && _hasFocus && text.size() < characterLimit) text.push_back(key);
  }
  SetText(EncodeUtf8(text));
  if (!_hasFocus) onSubmit();
}

void Tooltip::ResetPressed() {
  if (s_pressed) s_pressed->OnHide();
}

void Tooltip::OnPress(Vec2) {
  // This comes before the check for empty text, so pressing a tooltip without text still closes
  // the open one. It also cancels a pending close, which would otherwise cut short a bubble
  // reopened during the linger.
  ResetPressed();
  if (text.empty()) return;
  s_pressed = this;
  Object& bubble = bubbleTemplate.Instantiate(&CanvasOf(object()));
  _bubble = bubble;
  bubble.GetInChildren<Text>()->SetText(text);
  const Rect anchor = object().WorldRect();
  bubble.SetPosition(Vec2(anchor.Centre().x, anchor.max.y + bubble.Size().y / 2));
  KeepOnScreen(bubble);
}

void Tooltip::OnRelease() {
  constexpr float kLingerSeconds = 1.5f;
  const auto close = [this] { OnHide(); };
  Invoke(kLingerSeconds, close, Clock::Real);
}

void Tooltip::OnHide() {
  CancelInvoke();
  if (_bubble) _bubble->Destroy();
}

}  // namespace engine
