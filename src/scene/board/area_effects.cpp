/*
 * Gives the area bricks what they show when they fire. The Add functions run while a brick is
 * being built: they hang pictures, beams or bolts under it and store them in its fields, for the
 * brick's own code to drive. Rocket and BombWave are templates instead, for effects that are
 * spawned apart from the brick.
 */
#include "scene/board/area_effects.h"

#include "core/effects.h"
#include "engine/render/painter.h"
#include "engine/render/world_renderers.h"
#include "scene/board/break_effects.h"
#include "scene/board/brick_parts.h"
#include "scene/theme/theme.h"

namespace quindle::bricks {
namespace {

constexpr int kOrder = 4;
// The sides and the top are the outer edges of 11 cells centred on -5 to 5. Below, light may run 4
// units past the lowest row.
constexpr Rect kField{{-5.5f, -9.5f}, {5.5f, 5.5f}};

// A band of light along its object's y, which stops at the walls, the ceiling and the floor.
class Beam : public Renderer {
 public:
  explicit Beam(float width) : _width(width) { order = kOrder; }

  // The object's y scale is half the beam's length, and zero hides it. The ends are clamped in
  // world space, hence the identity model. A horizontal beam at x = 3 with a scale of 20 would run
  // from -17 to 23, and is cut to -5.5 and 5.5.
  void Draw(Painter& painter) const override {
    if (object().LocalScale().y == 0) return;
    const auto end = [this](float y) {
      const Vec3 point = TransformPoint(object().WorldMatrix(), {0, y, 0});
      return Vec3(glm::clamp(Vec2(point), kField.min, kField.max), kFront);
    };
    const Vec2 width(_width * object().WorldScale().x);
    painter.SetModel(Mat4(1));
    painter.Line(_sprite, end(-1), end(1), width, color, color);
    painter.Line(_sprite, end(-1), end(1), width / 3.f, Color::White(), Color::White());
  }

 private:
  Sprite _sprite{"fx/beam"};
  float _width;
};

}  // namespace

void AddBlast(Brick29& brick) {
  brick._spriteEffect = AddPicture(brick.object(), "Flash", Sprite("debris/flash"), 1, kFront);
  // Five times this covers the cells that it hits.
  brick._spriteEffect->size = {1.1f, 0.7f};
  brick._explosionEffect =
      AddPicture(brick.object(), "Explosion", Sprite("debris/explosion"), 3.6f, 2 * kFront);
  brick._spriteEffect->order = brick._explosionEffect->order = kOrder;
  brick.ResetEff();
}

// The beam starts with no length and stays unseen until its y scale grows. A brick that fires both
// ways calls this twice, and `Effects` gets an entry for each.
void AddBeam(BeamBrick& brick, bool isHorizontal, float width, Color color) {
  Object& beam = brick.object().AddChild("Beam");
  beam.SetLocalRotation(isHorizontal ? 90 : 0);
  beam.SetLocalScale(Vec3(1, 0, 1));
  beam.Add<Beam>(width).color = color;
  brick.Effects.emplace_back(beam);
}

void AddLightning(LaserBrick& brick) {
  brick.lightningBolt = brick.object().AddChild("Lightning");
  // Switching this parent hides or shows the four bolts together.
  brick.lightningBolt->SetActive(false);
  brick.lightningBolt->Add<DeactiveEffect>()._timeDeactive = 0.05f;
  for (int i = 0; i < 4; ++i) {
    auto& bolt = brick.lightningBolt->AddChild("Bolt").Add<LightningBolt>();
    bolt.sprite = Sprite("fx/beam");
    bolt.color = theme::kLilac;
    bolt.order = kOrder;
    brick.boltLightning.emplace_back(bolt);
  }
}

Template Rocket() {
  return Template("Rocket", [](Object& object) {
    auto& trail = object.Add<Trail>();
    trail.sprite = Sprite("fx/beam");
    trail.color = theme::kOrange;
    trail.width = 0.45f;
    trail.frames = 12;
    trail.order = object.Add<SpriteRenderer>(Sprite("debris/rocket"), Vec2(1.1f)).order = kOrder;
  });
}

Template BombWave() {
  constexpr float kSeconds = 2, kStart = 0.4f;
  // The width is a diameter, so it grows at twice the wave's speed. With a speed of 5 the ring
  // would end 0.4 + 2 * 5 * 2 = 20.4 wide.
  const float width = kStart + 2 * SuperBomb::kWaveSpeed * kSeconds;
  return ParticleEffect("BombWave", {Swell("debris/ring", kStart, width, kSeconds, theme::kGold),
                                     Swell("fx/glow", 3, 8, 0.6f, theme::kOrange),
                                     Swell("debris/explosion", 1.2f, 4, 0.45f)});
}

}  // namespace quindle::bricks
