/*
 * Shapes a progress `t` into an eased one, with the longer curves in helpers that `Evaluate` picks
 * from. An "Out" curve is its "In" curve run backwards: it is fed `rest` and its result is taken
 * from 1.
 */
#include "engine/ease.h"

#include <cmath>

#include "engine/math.h"

namespace engine {
namespace {

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A sine whose swing doubles with each tenth of `t`, ending at 1.
float Elastic(float t) {
  return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * kPi * 2 / 3);
}

// Four parabolas of one steepness, as 7.5625 is 2.75 squared. They meet at 1: at t = 1 / 2.75 the
// first gives 1 and the second 0.25 + 0.75.
float Bounce(float t) {
  const auto arc = [&](float centre, float floor) {
    const float x = t - centre / 2.75f;
    return 7.5625f * x * x + floor;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends bypass the formulas, since `Elastic(0)` is not quite 0.
  if (t <= 0 || t >= 1) return Clamp01(t);
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - rest * rest * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::OutBack: return 1 - Back(rest);
    case Ease::InElastic: return Elastic(t);
    case Ease::OutBounce: return Bounce(t);
  }
  return t;
}

}  // namespace engine
