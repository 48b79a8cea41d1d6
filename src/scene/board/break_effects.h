// What broken bricks throw, by effect skin.
#pragma once

#include <vector>

#include "core/enums.h"
#include "core/game.h"
#include "engine/render/particles.h"
#include "engine/template.h"

namespace quindle {

// For a brick of side 1: on a canvas, scale the ParticleSystem's object to the brick's side. Only
// the default takes the system's colour.
std::vector<Emitter> BreakEmitters(EffectType skin);
Sprite BreakIcon(EffectType skin);

// Plays when it is spawned, and goes back to its pool when it has run out.
Template ParticleEffect(std::string name, std::vector<Emitter> emitters, Clock clock = Clock::Game);
// One picture that swells on the spot from one width to another, and fades.
Emitter Swell(std::string_view sprite, float from, float to, float seconds, Color color = {});

}  // namespace quindle
