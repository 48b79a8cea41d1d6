/*
 * Draws sprites, lit solids, trails and lightning through the Painter. A MeshRenderer paints its
 * walls itself and leaves the front picture to a second renderer on the same object, so that the
 * two can sort at different depths. Trail and LightningBolt hold world positions, and therefore
 * reset the model matrix before they draw.
 */
#include "engine/render/world_renderers.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/random.h"
#include "engine/render/painter.h"

namespace engine {

void SpriteRenderer::Draw(Painter& painter) const {
  if (sprite && sprite.Data().slice != Vec4(0)) {
    painter.SlicedPicture(sprite, Bounds(), borderScale, color);
  } else {
    painter.Picture(sprite, Bounds(), color);
  }
}

std::shared_ptr<const Mesh> Mesh::Prism(const std::vector<Vec2>& outline, float front, float back) {
  auto mesh = std::make_shared<Mesh>();
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    const Vec2 along = Normalized(b - a);
    // The outline runs counter-clockwise, so the outside is on the right of its direction: an edge
    // along (1, 0) gets the normal (0, -1). The back corners come first, and
    // MeshRenderer::DepthOffset reads its depth from there.
    mesh->faces.push_back({{{a, back}, {b, back}, {b, front}, {a, front}}, {along.y, -along.x, 0}});
  }
  return mesh;
}

class MeshRenderer::Cap : public Renderer {
 public:
  Cap(MeshRenderer& owner, Sprite sprite, Vec2 size, float z)
      : _owner(owner), _sprite(sprite), _size(size), _z(z) {}

  void Draw(Painter& painter) const override {
    // Colour and visibility are asked of the owner at each draw, so the cap follows later changes
    // to them.
    if (_owner && _owner->IsShown()) painter.Picture(_sprite, Bounds(), _owner->color, _z);
  }
  Rect Bounds() const override { return Rect::Around(Vec2(0), _size); }
  float DepthOffset() const override { return _z; }

 private:
  Handle<MeshRenderer> _owner;
  Sprite _sprite;
  Vec2 _size;
  float _z;
};

void MeshRenderer::SetCap(Sprite sprite, Vec2 size, float z) {
  if (_cap) _cap->RemoveFromObject();
  _cap = object().Add<Cap>(*this, sprite, size, z);
  // Copied only here, so the order has to be set before the cap.
  _cap->order = order;
}

Rect MeshRenderer::Bounds() const { return _cap ? _cap->Bounds() : Rect{}; }

// Walls sort by their far end, behind whatever flies between them.
float MeshRenderer::DepthOffset() const {
  return mesh && !mesh->faces.empty() ? mesh->faces.front().corners.front().z : 0;
}

void MeshRenderer::Draw(Painter& painter) const {
  if (!mesh) return;
  const Vec3 toLight = glm::normalize(Vec3(-0.55f, 0.3f, -0.75f));
  // Squaring deepens the tint as it darkens: a channel of 0.5 falls to 0.0875, one of 1 to 0.35.
  // Alpha is put back afterwards.
  const Color shadow = (color * color * Color::Grey(0.35f)).WithAlpha(color.a);
  for (const Mesh::Face& face : mesh->faces) {
    if (!painter.IsFacing(face.corners[0], face.corners[1], face.corners[2])) continue;
    // The w of 0 keeps the object's position out of the normal, and normalizing undoes its scale.
    const Vec3 normal = glm::normalize(Vec3(object().WorldMatrix() * Vec4(face.normal, 0)));
    // Ranges from 0.24 for a face turned away from the light to 1 for one turned straight at it.
    const float light = 0.62f + 0.38f * glm::dot(normal, toLight);
    std::array<Painter::Corner, 4> corners{};
    const std::size_t count = std::min(face.corners.size(), corners.size());
    for (std::size_t i = 0; i < count; ++i) {
      // Deeper corners get less light, which sets a solid off from the one behind it.
      const float lit = Clamp01(light - 0.3f * face.corners[i].z);
      corners[i] = {face.corners[i], Vec2(0.5f), Lerp(shadow, color, lit)};
    }
    painter.Polygon({}, {corners.data(), count});
  }
}

void Trail::OnLateUpdate() {
  // While time stands still the trail keeps its shape instead of shrinking into one point.
  if (Time::Delta() <= 0) return;
  // Five frames of trail need six points. Lowering `frames` shortens the trail at the next update.
  _count = std::min({_count + 1, frames + 1, _points.size()});
  std::shift_right(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(_count), 1);
  _points[0] = object().Position();
}

void Trail::Draw(Painter& painter) const {
  painter.SetModel(Mat4(1));
  const auto strength = [&](std::size_t i) {
    // Falls from 1 at the newest point to 0 at the oldest. The loop below calls it only with two
    // points or more, so the divisor is not 0.
    return 1 - static_cast<float>(i) / static_cast<float>(_count - 1);
  };
  for (std::size_t from = 0, to = 1; to < _count; ++to) {
    const Vec2 way = Normalized(_points[to] - _points[from]);
    // A straight run is one band.
    if (to + 1 < _count && glm::dot(way, Normalized(_points[to + 1] - _points[to])) > 0.999f) {
      continue;
    }
    painter.Line(sprite, _points[from], _points[to], Vec2(strength(from), strength(to)) * width,
                 color.WithAlpha(color.a * strength(from)),
                 color.WithAlpha(color.a * strength(to)));
    from = to;
  }
}

void LightningBolt::Strike(Vec3 from, Vec3 to) {
  _from = from;
  _to = to;
  _seed = CosmeticRandom().Next();
}

void LightningBolt::Draw(Painter& painter) const {
  // Equal ends mean that there is no bolt, as before the first Strike and after OnHide.
  if (_from == _to) return;
  painter.SetModel(Mat4(1));
  // The seed changes 30 times a second of game time, and draws in between repeat the same shape.
  RandomStream random(_seed + static_cast<std::uint64_t>(Time::Now() * 30));
  // A bolt of length 5 and width 0.5 gets 3 + 5 = 8 legs.
  const int legs = 3 + static_cast<int>(glm::distance(_from, _to) / (width * 2));
  const Vec2 along = Normalized(_to - _from);
  Vec3 last = _from;
  for (int i = 1; i <= legs; ++i) {
    // The last leg does not stray, so the bolt ends exactly on its target.
    const float stray = i == legs ? 0 : random.Float(-width, width);
    const Vec3 next = glm::mix(_from, _to, static_cast<float>(i) / static_cast<float>(legs)) +
                      Vec3(-along.y, along.x, 0) * stray;
    painter.Line(sprite, last, next, Vec2(width), color, color);
    const Color core = Color::White().WithAlpha(color.a);
    painter.Line(sprite, last, next, Vec2(width / 3), core, core);
    last = next;
  }
}

}  // namespace engine
