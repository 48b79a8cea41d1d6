/*
 * Builds the balance pill in two steps: AmountPill makes the look, and BalancePill hands its label
 * to a counter.
 */
#include "scene/theme/balance.h"

#include "scene/theme/theme.h"

namespace quindle::theme {

Text& AmountPill(Object& parent, std::string name, TypeReward type, const Placement& placement) {
  Object& pill = Pill(parent, std::move(name), placement, kViolet);
  pill.Add<Group>().takesPointer = false;
  Pill(pill, "Inside", Fill(5), kNight);
  // Icon and text scale with the height: at 88 the icon is about 102 across, taller than the pill,
  // and the text about 49.
  const float height = pill.Size().y;
  Picture(pill, "Icon", RewardSprite(type),
          At(Anchor::Left, height * 0.42f, 0, height * 1.16f, height * 1.16f));
  return Label(pill, "Amount", "0", Fill(height * 1.04f, 0, height * 0.3f, 0),
               kLight.Sized(height * 0.56f));
}

CoinText& BalancePill(Object& parent, std::string name, TypeReward type,
                      const Placement& placement) {
  Text& amount = AmountPill(parent, std::move(name), type, placement);
  // The label's parent is the pill itself, so the counter sits on the outermost object.
  auto& counter = amount.object().Parent()->Add<CoinText>();
  counter._textGem = amount;
  counter.selectReward = type;
  return counter;
}

}  // namespace quindle::theme
