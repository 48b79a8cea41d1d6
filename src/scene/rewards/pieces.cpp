/*
 * Draws the small marks that the reward screens share, and sets up the two that act over time: a
 * badge that follows a condition and a slow change of scale.
 */
#include "scene/rewards/pieces.h"

#include <cmath>
#include <numbers>

#include "engine/animator.h"
#include "menus/due_badge.h"

namespace quindle::theme {

Object& DoneMark(Object& parent, std::string name, const Placement& placement) {
  Image& disc = Picture(parent, std::move(name), Sprite("ui/round_button"), placement);
  disc.color = kGreen;
  const float size = disc.object().Size().y;
  Icon(disc.object(), "check", 0, size * 0.03f, size * 0.58f);
  return disc.object();
}

Object& HiddenBadge(const Component& entry, std::string name) {
  Object& badge = Badge(entry.object(), std::move(name));
  badge.SetActive(false);
  return badge;
}

void BadgeWhile(const Component& entry, std::string name, std::function<bool()> isDue) {
  auto& watcher = entry.object().Add<DueBadge>();
  watcher.badge = HiddenBadge(entry, std::move(name));
  // The condition is kept, so whatever it refers to must live as long as the watcher.
  watcher.isDue = std::move(isDue);
}

void Breathe(Object& object, float amount) {
  auto& animator = object.Add<Animator>();
  animator.clock = Clock::Real;
  const auto pose = [&object, amount](float t) {
    // This sets the scale outright, so nothing else may scale the same object. It is 1 at both t =
    // 0 and t = 1, so the loop joins without a jump.
    object.SetLocalScale(1 + amount * std::sin(2 * std::numbers::pi_v<float> * t));
  };
  animator.AddState("Breathe", 1.8f, pose, true);
  animator.Play("Breathe");
}

}  // namespace quindle::theme
