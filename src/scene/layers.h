// The physics layers of the scene.
#pragma once

namespace quindle::Layers {

inline constexpr int kBall = 6;
inline constexpr int kBallDisable = 7;
inline constexpr int kBrick = 8;
// The walls, the ceiling and the bottom line.
inline constexpr int kBorder = 9;
// What holds the gravity mode's ball pile.
inline constexpr int kPile = 10;

}  // namespace quindle::Layers
