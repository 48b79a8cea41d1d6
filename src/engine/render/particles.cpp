/*
 * Draws particles without storing any: each frame works out every particle afresh from the
 * system's age and a seed. Play picks the seed and restarts the age, OnUpdate advances the age and
 * ends effects that do not loop, and Draw gives each particle its own random stream. Because a
 * stream yields the same values in the same order each time, a particle keeps its speed, size and
 * colour from frame to frame. Adding or reordering random draws changes how every effect with a
 * given seed looks.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/random.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

void DrawParticle(Painter& painter, const Emitter& emitter, RandomStream random, float age,
                  Color tint) {
  const auto draw = [&](Vec2 range) { return random.Float(range.x, range.y); };
  const float life = age / draw(emitter.lifeRange);
  // Particles not yet born have a negative age and end here, as do those that have outlived their
  // own span.
  if (life < 0 || life >= 1) return;

  // Distance per unit of starting speed when speed decays exponentially. With a drag of 2 it is
  // 0.43 after one second and never exceeds 0.5. Zero drag is kept apart because it would divide
  // by zero.
  const float travel = emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
  Vec2 position = emitter.gravity * (age * age / 2);
  position.x += random.Float(-0.5f, 0.5f) * emitter.area.x;
  position.y += random.Float(-0.5f, 0.5f) * emitter.area.y;
  const Vec2 direction = DirectionAt(draw(emitter.directionRange));
  position += direction * (draw(emitter.speedRange) * travel);
  const float size = draw(emitter.sizeRange) * Lerp(1, emitter.endScale, life);
  const float spin = draw(emitter.spinRange);
  const float angle = emitter.spinRange == Vec2(0) ? 0 : random.Float(0, 360) + spin * age;

  const Sprite sprite =
      emitter.sprites.empty() ? Sprite() : emitter.sprites[random.Index(emitter.sprites.size())];
  Color color =
      emitter.colors.empty() ? Color() : emitter.colors[random.Index(emitter.colors.size())];
  // Particles that refuse the tint still take its alpha, so the whole system can be faded.
  color = color * (emitter.takesTint ? tint : Color().WithAlpha(tint.a));
  // With fadeFrom at 0.6, a particle at 0.8 of its life has half its alpha. At 1 the branch is
  // never entered, so the divisor cannot be zero.
  if (life > emitter.fadeFrom) color.a *= (1 - life) / (1 - emitter.fadeFrom);

  const Vec2 half = DirectionAt(angle) * (size / 2);
  const Vec3 centre(position, 0), right(half, 0);
  // The size is the particle's width; its height follows the sprite's proportions.
  const Vec3 up = Vec3(-half.y, half.x, 0) * (sprite ? sprite.Size().y / sprite.Size().x : 1);
  const Painter::Corner corners[] = {{centre - right - up, {0, 0}, color},
                                     {centre + right - up, {1, 0}, color},
                                     {centre + right + up, {1, 1}, color},
                                     {centre - right + up, {0, 1}, color}};
  painter.Polygon(sprite, corners);
}

}  // namespace

void ParticleSystem::Play() {
  _age = 0;
  _seed = CosmeticRandom().Next();
  _isPlaying = true;
}

void ParticleSystem::OnShow() {
  if (playsWhenShown) Play();
}

float ParticleSystem::Length() const {
  float length = 0;
  for (const Emitter& emitter : emitters) {
    length = std::max(length, emitter.emitTime + emitter.lifeRange.y);
  }
  return length;
}

void ParticleSystem::OnUpdate() {
  if (!_isPlaying) return;
  _age += Time::Delta(clock);
  if (loops || _age < Length()) return;
  // Cleared before the components are told, so that one that calls Play in response keeps the
  // system running.
  _isPlaying = false;
  object().NotifyComponents([](Component& component) { component.OnParticlesStopped(); });
}

void ParticleSystem::Draw(Painter& painter) const {
  if (!_isPlaying) return;
  const Vec3 scale = object().WorldScale();
  // Replaces the object's full matrix with its scale and position alone, leaving out rotation so
  // that particles face the screen.
  painter.SetModel(
      {{scale.x, 0, 0, 0}, {0, scale.y, 0, 0}, {0, 0, 1, 0}, {object().Position(), 1}});
  RandomStream seeds(_seed);
  for (const Emitter& emitter : emitters) {
    // When looping, a particle is born again as soon as both its life and the emission are over.
    const float period = std::max(emitter.emitTime, emitter.lifeRange.y);
    for (int i = 0; i < emitter.count; ++i) {
      // Births are spread evenly: four particles over one second start at 0, 0.25, 0.5 and 0.75.
      float age =
          _age - emitter.emitTime * static_cast<float>(i) / static_cast<float>(emitter.count);
      // With a period of 1, an age of 2.3 becomes round 2 at age 0.3. The round is added to the
      // seed, so each rebirth looks different.
      const int round = loops && age > 0 ? static_cast<int>(age / period) : 0;
      age -= static_cast<float>(round) * period;
      // A seed is taken even for a particle that will not show, so that the later ones keep
      // theirs.
      DrawParticle(painter, emitter, RandomStream(seeds.Next() + static_cast<std::uint64_t>(round)),
                   age, color);
    }
  }
}

}  // namespace engine
