#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InQuart,
  OutQuart,
  InOutSine,
  OutBack,
  InElastic,
  OutBounce,
};

// Maps 0 to exactly 0 and 1 to exactly 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
