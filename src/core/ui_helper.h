// Sizes pictures, optionally against a reference screen of 1920 x 1080.
#pragma once

#include "core/game.h"
#include "engine/render/renderer.h"

namespace quindle::UIHelper {

inline constexpr Vec2 baseScreen{1920, 1080};

// The screen's height or width over the reference's.
float Percent(bool isFollowHeight);

// The aspect is the sprite's, or the rectangle's own with `followCurrentSize`; `followSizeCam`
// scales by Percent. An image without a sprite measures (0, 0) and is left alone.
Vec2 GetNewSizeFollowHeight(const Image& img, float maxHeight, bool followCurrentSize,
                            bool followSizeCam);
Vec2 GetNewSizeFollowWidth(const Image& img, float maxWidth, bool followCurrentSize,
                           bool followSizeCam);
void SetSizeFollowHeight(const Image& img, float maxHeight, bool followCurrentSize,
                         bool followSizeCam);
void SetSizeFollowWidth(const Image& img, float maxWidth, bool followCurrentSize,
                        bool followSizeCam);
Vec2 GetNewSizeFollowHeight(const Object& rect, float maxHeight, bool followSizeCam);
Vec2 GetNewSizeFollowWidth(const Object& rect, float maxWidth, bool followSizeCam);

// The largest size of the sprite's aspect that fits the box.
void SetPerfectSize(const Image& image, Vec2 box);
inline void SetAlpha(Renderer& graphic, float alpha) { graphic.color.a = alpha; }

}  // namespace quindle::UIHelper
