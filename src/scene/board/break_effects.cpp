/*
 * Describes the bursts that broken bricks throw and stores them as templates for the board to
 * spawn. A few base emitters (Tumble, Scatter, Drift and Swell) set the motion, and the recipes
 * for each skin combine them and override single fields. BuildBoardEffects turns the recipes into
 * templates once, and hands them to EffectDestroy, ScoreJump and GameMaster.
 */
#include "scene/board/break_effects.h"

#include "core/effects.h"
#include "core/game_master.h"
#include "engine/render/text.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme/theme.h"

namespace quindle {
namespace {

// Scores are drawn one order higher, so that debris does not hide them.
constexpr int kEffectOrder = 5;

// Thrown up and out, to tumble down.
Emitter Tumble(Sprite sprite, int count, Vec2 sizes) {
  // Directions are in degrees with 90 straight up, so -20 to 200 is the upper half and a little
  // below the horizontal on both sides.
  return {.sprites = {sprite},
          .count = count,
          .area = {0.6f, 0.6f},
          .lifeRange = {0.5f, 0.85f},
          .speedRange = {2, 5.5f},
          .directionRange = {-20, 200},
          .sizeRange = sizes,
          .spinRange = {-360, 360},
          .gravity = {0, -13},
          .drag = 1.2f,
          .endScale = 0.6f};
}

// Shot out all round, to stop short.
Emitter Scatter(Sprite sprite, int count, Vec2 sizes, std::vector<Color> colors = {}) {
  // These keep the colours given here, whatever colour the particle system has.
  return {.sprites = {sprite},
          .colors = std::move(colors),
          .takesTint = false,
          .count = count,
          .lifeRange = {0.35f, 0.6f},
          .speedRange = {4, 8},
          .sizeRange = sizes,
          .drag = 5,
          .endScale = 0.4f};
}

// Light things, which float up or down.
Emitter Drift(Sprite sprite, int count, Vec2 sizes, float gravity, float spin) {
  // The sign of `gravity` picks the way: hearts rise with 3.5 and leaves sink with -3. A `spin` of
  // 0 keeps the pieces upright.
  return {.sprites = {sprite},
          .count = count,
          .area = {0.5f, 0.5f},
          .lifeRange = {0.8f, 1.2f},
          .speedRange = {2, 4.5f},
          .sizeRange = sizes,
          .spinRange = {-spin, spin},
          .gravity = {0, gravity},
          .drag = 3.5f};
}

Emitter Sparkles(int count, std::vector<Color> colors) {
  return Scatter(Sprite("fx/sparkle"), count, {0.25f, 0.45f}, std::move(colors));
}

// The glow and the pieces take the system's colour, while the sparkles stay white.
std::vector<Emitter> Rubble(std::string_view piece) {
  return {Swell("fx/glow", 1.3f, 2.2f, 0.2f), Tumble(Sprite(piece), 9, {0.24f, 0.44f}),
          Sparkles(3, {theme::kWhite})};
}

std::vector<Emitter> BombRubble() {
  Emitter fire = Scatter(Sprite("debris/puff"), 6, {0.5f, 0.8f},
                         {theme::kOrange, theme::kGold, theme::kCoral});
  fire.speedRange = {2, 4.5f};
  Emitter core = Swell("debris/explosion", 0.7f, 1.7f, 0.25f);
  // Swell leaves the tint on, and a tinted explosion would not match the fire around it.
  core.takesTint = false;
  return {fire, core, Tumble(Sprite("debris/chip"), 6, {0.18f, 0.32f})};
}

// The sparkles leave over half a second instead of at once, within 50 degrees of straight up,
// which makes a fountain of them.
std::vector<Emitter> AddBallsSparkle() {
  Emitter fountain = Sparkles(22, {theme::kWhite, theme::kGold, theme::kGreen});
  fountain.emitTime = 0.5f;
  fountain.directionRange = {40, 140};
  fountain.speedRange = {5, 13};
  fountain.sizeRange = {0.4f, 0.7f};
  return {Swell("fx/glow", 2, 4, 0.7f, theme::kGreen), Swell("debris/ring", 0.5f, 4, 0.5f),
          fountain};
}

void BuildScoreLabel(Object& object) {
  TextStyle style = theme::kStrong.Sized(0.52f).Colored(theme::kGold);
  style.outline = 0.08f;
  object.Add<Text>("", style).order = kEffectOrder + 1;
}

}  // namespace

// The names must follow the order of EffectType. The array takes its length from kEffectTypeNames,
// so a skin added there without a picture here would still compile, with a blank name.
Sprite BreakIcon(EffectType skin) {
  constexpr std::array<std::string_view, kEffectTypeNames.size()> kPictures{
      "bricks", "paw", "cookie", "heart", "leaf", "lollipop", "bolt", "hat", "shield"};
  return Sprite("debris/" + std::string(kPictures.at(static_cast<std::size_t>(skin))));
}

// The default skin leaves the switch and gets the rubble at the end, as would a skin without a
// case.
std::vector<Emitter> BreakEmitters(EffectType skin) {
  const Sprite icon = BreakIcon(skin), puff("debris/puff");
  const Color pink = Color::Hex(0xFF9CC4), crust = Color::Hex(0xDC9440);
  switch (skin) {
    case EffectType::Default: break;
    case EffectType::CatPaw: {
      // A trail of prints, one after another.
      Emitter prints = Swell("debris/paw", 0.6f, 0.8f, 0.45f);
      prints.count = 6;
      prints.emitTime = 0.4f;
      prints.area = {1.9f, 1.9f};
      return {Scatter(puff, 6, {0.25f, 0.4f}, {theme::kWhite, pink}), prints};
    }
    case EffectType::Cookie: {
      // Crumbs are plain puffs, made small and given three colours of crust.
      Emitter crumbs = Tumble(puff, 10, {0.1f, 0.2f});
      crumbs.colors = {crust, Color::Hex(0x8A4E14), theme::kSand};
      return {crumbs, Tumble(icon, 4, {0.55f, 0.8f})};
    }
    case EffectType::Heart:
      return {Swell("debris/heart", 0.7f, 1.7f, 0.3f), Drift(icon, 6, {0.3f, 0.55f}, 3.5f, 0)};
    case EffectType::Mapple:
      return {Swell("fx/glow", 1.3f, 2.2f, 0.25f, theme::kOrange),
              Drift(icon, 7, {0.4f, 0.62f}, -3, 200)};
    case EffectType::Lolipop: {
      Emitter sweets = Scatter(icon, 4, {0.75f, 0.95f});
      // The range has no negative half, so the sweets all turn the same way, by 220 to 525 degrees
      // in their lifetime.
      sweets.spinRange = {400, 700};
      sweets.lifeRange = {0.55f, 0.75f};
      sweets.endScale = 0.8f;
      return {Scatter(Sprite("debris/chip"), 14, {0.14f, 0.22f},
                      {pink, theme::kSky, theme::kGold, theme::kGreen}),
              sweets};
    }
    case EffectType::Pika: {
      Emitter bolts = Scatter(icon, 6, {0.55f, 0.8f});
      bolts.emitTime = 0.15f;
      bolts.speedRange = {7, 10};
      bolts.spinRange = {-1, 1};
      return {Swell("fx/rays", 1.5f, 3.2f, 0.3f, theme::kGold), bolts};
    }
    case EffectType::Santa:
      return {Drift(Sprite("debris/snowflake"), 8, {0.25f, 0.42f}, -1.8f, 120),
              Tumble(icon, 3, {0.55f, 0.7f})};
    case EffectType::Shield:
      return {Swell("debris/ring", 0.8f, 3, 0.45f, theme::kSky),
              Sparkles(7, {theme::kGold, theme::kWhite}),
              Swell("debris/shield", 0.8f, 1.4f, 0.55f)};
  }
  return Rubble("debris/chip");
}

// Both ends of each range are equal, so nothing is random. The growth is a ratio, so `from` must
// not be 0: from 0.7 to 1.7 gives an end scale of about 2.43.
Emitter Swell(std::string_view sprite, float from, float to, float seconds, Color color) {
  return {.sprites = {Sprite(sprite)},
          .colors = {color},
          .count = 1,
          .lifeRange = Vec2(seconds),
          .speedRange = Vec2(0),
          .sizeRange = Vec2(from),
          .endScale = to / from,
          .fadeFrom = 0.4f};
}

// The template keeps its own emitters and copies them into each object it builds, so changing one
// object's list leaves the others alone.
Template ParticleEffect(std::string name, std::vector<Emitter> emitters, Clock clock) {
  return Template(std::move(name), [emitters = std::move(emitters), clock](Object& object) {
    auto& particles = object.Add<ParticleSystem>();
    particles.emitters = emitters;
    particles.clock = clock;
    particles.order = kEffectOrder;
    object.Add<PlayParticleOnEnable>();
    object.Add<RecycleParticleOnStop>();
  });
}

// GameMaster must already be on the stage, since the last step looks it up.
void BuildBoardEffects(Stage& stage) {
  auto& debris = stage.world.AddChild("EffectDestroy").Add<EffectDestroy>();
  debris.EffectCube = ParticleEffect("EffectCube", BreakEmitters(EffectType::Default));
  debris.EffectTriangle = ParticleEffect("EffectTriangle", Rubble("debris/shard"));
  debris.EffectBomb = ParticleEffect("EffectBomb", BombRubble());
  // Skin 0, the default, is left out: it has the three templates above, by the shape of the brick.
  for (std::size_t index = 1; index < kEffectTypeNames.size(); ++index) {
    const auto skin = static_cast<EffectType>(index);
    *debris.SkinTemplate(skin) =
        ParticleEffect("Effect" + std::string(NameOf(skin)), BreakEmitters(skin));
  }

  stage.world.AddChild("ScoreJump").Add<ScoreJump>()._text = Template("Score", BuildScoreLabel);
  stage.Find<GameMaster>()._echant = ParticleEffect("AddBallsSparkle", AddBallsSparkle());
}

}  // namespace quindle
