/*
 * Moves a content object inside a clipped view and fills it with only the rows in sight. Drags and
 * the wheel feed one velocity, which OnUpdate turns into a glide with a spring at both ends. The
 * list keeps no position of its own: in its late update it reads the view's offset, recycles rows
 * that left the range and asks the provider for those that entered it.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/input.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Per second, as exponents.
constexpr float kFriction = 3.5f;
constexpr float kSpring = 14;
// Canvas units that one notch of the wheel glides.
constexpr float kWheelReach = 300;

}  // namespace

ScrollView& ScrollView::Create(Object& parent, std::string name, const Placement& placement) {
  Object& view = parent.AddChild(std::move(name), placement);
  view.Add<Image>(Sprite(), Color::Clear());
  view.Add<Clip>();
  auto& scroll = view.Add<ScrollView>();
  scroll._content = view.AddChild("Content", TopBand(0));
  return scroll;
}

float ScrollView::MaxOffset() const {
  return std::max(_content->Size().y - object().Size().y, 0.f);
}

void ScrollView::SetOffset(float offset) {
  _velocity = 0;
  _content->SetAnchoredPosition(
      {_content->AnchoredPosition().x, std::clamp(offset, 0.f, MaxOffset())});
}

void ScrollView::MoveBy(float distance) {
  _content->SetAnchoredPosition(_content->AnchoredPosition() + Vec2(0, distance));
}

// Past an end the content follows at 30% of the pointer. At offset 0 a movement of -10 gives
// beyond = -10, so the content moves by -10 + 7 = -3. A pull back towards the inside is followed
// in full.
void ScrollView::OnDrag(Vec2, Vec2 movement) {
  _isDragged = true;
  const float inside = std::clamp(Offset() + movement.y, 0.f, MaxOffset());
  const float beyond = Offset() + movement.y - inside;
  const bool pullsOutward = beyond * movement.y > 0;
  MoveBy(pullsOutward
             ? movement.y -
                   std::copysign(std::min(std::abs(beyond), std::abs(movement.y)), beyond) * 0.7f
             : movement.y);
  const float delta = Time::Delta(Clock::Real);
  // Blends in 35% of the latest speed, so one jerky event does not set the whole glide. OnDragEnd
  // leaves the velocity alone, and OnUpdate carries on from it.
  if (delta > 0) _velocity = Lerp(_velocity, movement.y / delta, 0.35f);
}

// Friction decays a velocity v over a total distance of about v / kFriction, so multiplying by it
// here makes one notch travel about kWheelReach. Notches that come during a glide add up.
void ScrollView::OnWheel(float notches) { _velocity -= notches * kWheelReach * kFriction; }

void ScrollView::OnUpdate() {
  if (_isDragged) return;
  if (Input::PointerPressed() || std::abs(_velocity) < 5) _velocity = 0;
  const float delta = Time::Delta(Clock::Real);
  const float beyond = Offset() - std::clamp(Offset(), 0.f, MaxOffset());
  // Within half a unit of an end the clamp in SetOffset lands exactly on it; the exponential
  // spring alone would only creep closer.
  if (_velocity == 0 && std::abs(beyond) < 0.5f) return SetOffset(Offset());
  // Outside the ends the velocity dies twelve times faster (42 against 3.5), so the spring soon
  // wins. The exponentials keep the motion much the same at different frame rates.
  _velocity *= std::exp(-(beyond == 0 ? kFriction : kSpring * 3) * delta);
  MoveBy(_velocity * delta - beyond * (1 - std::exp(-kSpring * delta)));
}

void ScrollView::OnHide() {
  // OnUpdate does nothing while this is set, so a view hidden in mid-drag must not keep it.
  _isDragged = false;
  _velocity = 0;
}

void RecycledList::AddTemplate(Template row) { _templates.push_back(std::move(row)); }

Object& RecycledList::NewItem(std::string_view templateName) {
  const auto found = std::ranges::find(_templates, templateName, &Template::Name);
  if (found == _templates.end()) {
    throw std::logic_error(object().Path() + " has no template " + std::string(templateName));
  }
  return found->Spawn(&object().Require<ScrollView>().Content());
}

void RecycledList::Init(int count, Provider provider) {
  _provider = std::move(provider);
  SetItemCount(count);
}

void RecycledList::SetItemCount(int count) {
  _count = count;
  Object& content = object().Require<ScrollView>().Content();
  const float height = static_cast<float>(count) * rowPitch + 2 * padding;
  // At least the view's height, so that a short list that grows upward still starts at the view's
  // bottom edge.
  content.SetSize({content.Size().x, std::max(height, object().Size().y)});
  // An offset of a whole view height asks for a place before the start, which SetOffset clamps to
  // the start, in either direction of growth.
  MoveToItem(0, 1);
}

// With a pitch of 100, padding of 10 and a view 800 high, index 5 at offset 0.5 gives 10 + 500 -
// 400 = 110. Near the ends the clamp wins and the row lands elsewhere in the view.
void RecycledList::MoveToItem(int index, float offset) {
  auto& scroll = object().Require<ScrollView>();
  const float fromStart =
      padding + static_cast<float>(index) * rowPitch - offset * object().Size().y;
  scroll.SetOffset(growsUpward ? scroll.MaxOffset() - fromStart : fromStart);
  RefreshShownItems();
}

Object* RecycledList::ShownItem(int index) const {
  const auto found = _rows.find(index);
  return found == _rows.end() ? nullptr : found->second.Get();
}

void RecycledList::RefreshShownItems() {
  for (const auto& [index, row] : std::exchange(_rows, {})) {
    if (row) Template::Recycle(*row);
  }
  ShowVisibleRows();
}

void RecycledList::ShowVisibleRows() {
  if (!_provider) return;
  const auto& scroll = object().Require<ScrollView>();
  const float fromStart =
      (growsUpward ? scroll.MaxOffset() - scroll.Offset() : scroll.Offset()) - padding;
  // Half a row to spare on each side, for whatever a row draws past its own edge.
  const auto rowAt = [&](float distance) {
    return static_cast<int>(std::floor(distance / rowPitch));
  };
  // With a pitch of 100, no padding, a view 800 high and 250 scrolled, this gives rows 2 to 11. An
  // empty list gives last = -1, so every row is recycled and none is asked for. The pitch is a
  // divisor and must be above zero.
  const int first = std::max(rowAt(fromStart - rowPitch / 2), 0);
  const int last = std::min(rowAt(fromStart + object().Size().y + rowPitch / 2), _count - 1);

  std::erase_if(_rows, [&](const auto& entry) {
    const bool isGone = entry.first < first || entry.first > last;
    if (isGone && entry.second) Template::Recycle(*entry.second);
    return isGone;
  });
  for (int index = first; index <= last; ++index) {
    if (_rows.contains(index)) continue;
    Object* row = _provider(*this, index);
    // A null answer is stored too, so a gap is not asked for again until it leaves the range or
    // the list is refreshed.
    _rows[index] = row;
    if (!row) continue;
    const float middle = padding + (static_cast<float>(index) + 0.5f) * rowPitch;
    const Vec2 size = row->Size();
    row->Place(At(growsUpward ? Anchor::Bottom : Anchor::Top, 0, growsUpward ? middle : -middle,
                  size.x, size.y));
    // Rows stay in index order, so overlapping ones are always drawn the same way round.
    row->SetSiblingIndex(index - first);
  }
}

}  // namespace engine
