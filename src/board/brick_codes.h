// The brick codes that the rules themselves place.
#pragma once

namespace quindle::BrickCode {

inline constexpr int kSquare = 1;
inline constexpr int kArmoured = 2;
inline constexpr int kHorizontalRay = 7;
inline constexpr int kVerticalRay = 8;
inline constexpr int kCrossBurst = 9;
inline constexpr int kIron = 20;
inline constexpr int kExtraBall = 21;
inline constexpr int kRocket = 80;
inline constexpr int kLaserBomb = 81;
inline constexpr int kCrossBomb = 82;

}  // namespace quindle::BrickCode
