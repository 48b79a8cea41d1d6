/*
 * Places children in grids or stacks and fits an object's height to the result. Layouts enter a
 * shared list when shown, kept sorted by depth, and RefreshLayouts walks it so that inner sizes
 * are settled before outer layouts read them. Arranging a group also records its preferred size,
 * which ContentFitter then applies.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <ranges>

#include "engine/object.h"
#include "engine/world.h"

namespace engine {
namespace {

struct Layouts {
  // Deepest first.
  std::vector<Handle<Layout>> shown;
};

int Depth(const Object& object) { return object.Parent() ? 1 + Depth(*object.Parent()) : 0; }

auto ActiveChildren(const Object& object) {
  const auto childAt = [&object](int index) { return &object.Child(index); };
  return std::views::iota(0, object.ChildCount()) | std::views::transform(childAt) |
         std::views::filter(&Object::ActiveSelf);
}

// Keeps the child's own pivot, which it may be turned and scaled about.
void PlaceCell(Object& child, Vec2 anchor, Vec2 centre, Vec2 size) {
  child.Place(At(anchor, centre.x, centre.y, size.x, size.y).Pivoted(child.GetPlacement().pivot));
}

}  // namespace

void Layout::OnShow() {
  auto& shown = Service<Layouts>().shown;
  // Dead handles must go before the search below dereferences the entries, and removing this
  // layout keeps it from being listed twice.
  std::erase_if(shown, [&](const auto& layout) { return !layout || layout == this; });
  const int depth = Depth(object());
  // Inserting before the first shallower entry keeps the order, with equals in order of showing:
  // adding depth 3 to 5, 3, 1 puts it after the existing 3.
  shown.emplace(std::ranges::find_if(
                    shown, [&](const auto& layout) { return Depth(layout->object()) < depth; }),
                this);
}

void RefreshLayouts() {
  auto& shown = Service<Layouts>().shown;
  // A hidden layout is dropped here and returns through OnShow.
  std::erase_if(shown, [](const auto& layout) { return !layout || !layout->IsShown(); });
  for (const auto& layout : shown) layout->Arrange();
}

void GridLayout::Arrange() {
  auto children = ActiveChildren(object());
  const Vec2 pitch = cellSize + spacing;
  // A row of n cells has n - 1 gaps, so one spacing is added to the room. A width of 320 with
  // cells of 100, spacing 10 and no padding gives 330 / 110 = 3 columns; the small addend absorbs
  // rounding just below a whole number.
  const float room = object().Size().x - 2 * padding.x + spacing.x;
  const int across = std::max(columns > 0 ? columns : static_cast<int>(room / pitch.x + 1e-3f), 1);
  const int down = (static_cast<int>(std::ranges::distance(children)) + across - 1) / across;
  // Without children there are 0 rows, and the clamp stops the height from becoming minus one
  // spacing.
  const Vec2 block = glm::max(Vec2(across, down) * pitch - spacing, 0.f);
  const Vec2 first((cellSize.x - block.x) / 2, -padding.y - cellSize.y / 2);
  for (int i = 0; Object * child : children) {
    PlaceCell(*child, Anchor::Top, first + Vec2(i % across, -(i / across)) * pitch, cellSize);
    ++i;
  }
  _preferredSize = block + padding * 2.f;
}

void StackLayout::Arrange() {
  auto children = ActiveChildren(object());
  const int axis = isHorizontal ? 0 : 1;
  // Starting one spacing short cancels the extra one that the loop adds after the last child.
  float length = children.empty() ? 0 : -spacing[axis];
  for (const Object* child : children) length += child->Size()[axis] + spacing[axis];

  float reached = isHorizontal ? -length / 2 : padding.y;
  for (Object* child : children) {
    const Vec2 size = child->Size();
    const float middle = reached + size[axis] / 2;
    PlaceCell(*child, isHorizontal ? Anchor::Centre : Anchor::Top,
              isHorizontal ? Vec2(middle, 0) : Vec2(0, -middle), size);
    reached += size[axis] + spacing[axis];
  }
  _preferredSize = object().Size();
  _preferredSize[axis] = length + 2 * padding[axis];
}

void ContentFitter::Arrange() {
  auto& group = object().Require<LayoutGroup>();
  // Arranging the group here makes its preferred size current, wherever the two stand in the list.
  group.Arrange();
  object().SetSize({object().Size().x, group.PreferredSize().y});
}

}  // namespace engine
