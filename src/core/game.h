// What nearly every file of the game needs from the layers below it.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {
class Animator;
class Button;
class Camera;
class Dropdown;
class GridLayout;
class Group;
class Image;
class InputField;
class LocalizedText;
class MeshRenderer;
class ParticleSystem;
class RecycledList;
class ScrollView;
class Slider;
class SpriteRenderer;
class Text;
class Toggle;
class ToggleGroup;
class Trail;
}  // namespace engine

namespace platform {}

namespace quindle {

using namespace engine;
using namespace platform;

// Every open popup carries it.
inline constexpr const char* kPopupTag = "Popup";

// Stops at the limits of int instead of wrapping round.
int SaturatingAdd(int a, int b);

}  // namespace quindle
