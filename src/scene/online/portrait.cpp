/*
 * Builds a player's picture from an avatar and a frame, and adds the components that show the
 * player's own picture and name.
 */
#include "scene/online/portrait.h"

#include "online/profile_info.h"

namespace quindle {

Portrait AddPortrait(Object& parent, const Placement& placement) {
  const Sprite avatar("avatars/cat"), frame("frames/none");
  Object& root = parent.AddChild("Portrait", placement);
  // For example, a frame 248 high in a placement 124 high gives a scale of 0.5 for both pictures.
  root.SetLocalScale(root.Size().y / frame.Size().y);
  const auto add = [&](std::string name, Sprite sprite) -> Image& {
    return theme::Picture(root, std::move(name), sprite,
                          At(0, 0, sprite.Size().x, sprite.Size().y));
  };
  // Braces evaluate from left to right, so the avatar becomes the first child and the frame the
  // second.
  const Portrait portrait{root, add("Avatar", avatar), add("Frame", frame)};
  // The placeholder frame gives the size but stays invisible through its zero alpha.
  portrait.frame.color.a = 0;
  return portrait;
}

void AddOwnPortrait(Object& parent, const Placement& placement) {
  const Portrait portrait = AddPortrait(parent, placement);
  auto& badge = portrait.root.Add<MyAvatar>();
  badge.avatar = portrait.avatar;
  badge.frame = portrait.frame;
}

void AddOwnName(Object& parent, const Placement& placement, const TextStyle& style) {
  Text& name = theme::Label(parent, "PlayerName", "", placement, style);
  name.object().Add<MyUserName>().playerName = name;
}

}  // namespace quindle
