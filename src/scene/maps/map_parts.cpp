/*
 * Builds two pieces for the map screens: a pill for a running count and a fall of snow. Both work
 * out their details from one measure, the pill's height or the largest flake's size, so callers
 * can use them at different scales. The caller gets the label or the emitter back to fill in or
 * adjust.
 */
#include "scene/maps/map_parts.h"

namespace quindle::theme {

Text& CountPill(Object& parent, std::string name, Sprite icon, const Placement& placement) {
  Object& pill = Pill(parent, std::move(name), placement, kWhite);
  Pill(pill, "Inside", Fill(4), kDeep);
  // The rest follows the height: a pill 84 high gets an icon of about 97 and text of 47. The text
  // never goes below 34.
  const float height = pill.Size().y;
  Picture(pill, "Icon", icon, At(Anchor::Left, height * 0.4f, 2, height * 1.15f, height * 1.15f));
  return Label(pill, "Count", "", Fill(height, 0, height * 0.28f, 0),
               kLight.Sized(std::max(height * 0.56f, 34.f)));
}

ParticleSystem& Snowfall(Object& object, Vec2 area, float flake, int count, float alpha) {
  constexpr float kLife = 7;
  // Tied to the flake's size, so the same fall suits canvas and world units: 56 gives at most 89.6
  // a second, 0.62 about 1.
  const float speed = flake * 1.6f;
  auto& snow = object.Add<ParticleSystem>();
  // Each flake starts anywhere and falls a short way, so the whole area is soon covered.
  snow.emitters = {{.sprites = {Sprite("debris/snowflake")},
                    .colors = {kWhite.WithAlpha(alpha), kWhite.WithAlpha(alpha * 0.6f)},
                    .count = count,
                    .emitTime = kLife,
                    .area = area,
                    .lifeRange = {kLife * 0.8f, kLife},
                    .speedRange = {speed * 0.6f, speed},
                    .directionRange = {255, 285},
                    .sizeRange = {flake * 0.5f, flake},
                    .spinRange = {-40, 40}}};
  snow.loops = snow.playsWhenShown = true;
  return snow;
}

}  // namespace quindle::theme
