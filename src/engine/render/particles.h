// Particle effects, for the world or a canvas.
#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// Lengths are local units and times are seconds. Each particle draws its own value from a range.
struct Emitter {
  // Each particle takes one at random.
  std::vector<Sprite> sprites;
  // Each particle takes one at random; none means white.
  std::vector<Color> colors;
  // Whether the system's own colour tints these particles.
  bool takesTint = true;
  int count = 12;
  // The particles are born evenly over this time; 0 is a burst.
  float emitTime = 0;
  // They are born anywhere in a rectangle of this size.
  Vec2 area{0, 0};
  Vec2 lifeRange{0.4f, 0.7f};
  Vec2 speedRange{2, 5};
  // Degrees from the x axis.
  Vec2 directionRange{0, 360};
  Vec2 sizeRange{0.2f, 0.3f};
  // Degrees per second. Particles that spin start at a random angle; the others start upright.
  Vec2 spinRange{0, 0};
  Vec2 gravity{0, 0};
  // The share of its speed that a particle loses per second, as an exponent.
  float drag = 0;
  // Size at the end of life, relative to the start.
  float endScale = 1;
  // The share of its life after which a particle fades out.
  float fadeFrom = 0.6f;
};

// Particles follow the object's position and scale but always face the screen. Each is a function
// of time, so an effect costs nothing until it is drawn. When a system that does not loop has run
// out, the components on its object get OnParticlesStopped.
class ParticleSystem : public Renderer {
 public:
  std::vector<Emitter> emitters;
  bool loops = false;
  bool playsWhenShown = false;
  Clock clock = Clock::Game;

  void Play();
  void Stop() { _isPlaying = false; }
  bool IsPlaying() const { return _isPlaying; }

  void Draw(Painter& painter) const override;
  float DepthOffset() const override { return -1; }
  void OnShow() override;
  void OnUpdate() override;
  void OnHide() override { Stop(); }

 private:
  float Length() const;

  float _age = 0;
  std::uint64_t _seed = 0;
  bool _isPlaying = false;
};

}  // namespace engine
