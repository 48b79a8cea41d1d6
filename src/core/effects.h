// Debris, floating labels and the small behaviours that effects are made of.
#pragma once

#include "core/enums.h"
#include "core/game.h"
#include "engine/render/sprite.h"
#include "engine/template.h"

namespace quindle {

// What a broken brick throws. Effects in flight are children of its object.
class EffectDestroy : public Component {
 public:
  static inline Handle<EffectDestroy> Instance;

  Template EffectCube, EffectTriangle, EffectBomb;
  Template EffectCatPaw, EffectCookie, EffectHeart, EffectMapple, EffectLolipop, EffectPika,
      EffectSanta, EffectShield;

  // These two show the player's effect skin, if one is in use.
  void SpawnCube(Vec3 position, Color color) { SpawnSkinOr(EffectCube, position, color); }
  void SpawnTriangle(Vec3 position, Color color) { SpawnSkinOr(EffectTriangle, position, color); }
  void SpawnBomb(Vec3 position, Color color) { Spawn(EffectBomb, position, color); }
  // Null for the default.
  Template* SkinTemplate(EffectType skin);

  void OnCreate() override { Instance = this; }

 private:
  void SpawnSkinOr(const Template& plain, Vec3 position, Color color);
  void Spawn(const Template& effect, Vec3 position, Color color);
};

// Labels that rise from the board and vanish.
class ScoreJump : public Component {
 public:
  static inline Handle<ScoreJump> Instance;

  Template _text;

  void ShowScore(Vec3 position, int score);
  void ShowText(Vec3 position, std::string_view text);

  void OnCreate() override { Instance = this; }

 private:
  Text& Launch(Vec3 position);

  std::vector<Handle<Text>> _listText;
};

// Drops a full star onto the Image of its own object.
class StarAppearlEffect : public Component {
 public:
  bool startOnAwake = false;
  Sprite starFull;
  // The overlay that plays the pop-in.
  Handle<Image> star;

  void StarEffect();
  // Stops a pop-in that is under way, leaving the image as it is.
  void Cancel();

  void OnFirstFrame() override;
};

// Hides its object after a while of game time.
class DeactiveEffect : public Component {
 public:
  float _timeDeactive = 1;

  void OnShow() override { _timer = 0; }
  void OnUpdate() override;

 private:
  float _timer = 0;
};

class RecycleParticleOnStop : public Component {
 public:
  void OnParticlesStopped() override { Template::Recycle(object()); }
};

class PlayParticleOnEnable : public Component {
 public:
  void OnShow() override;
};

// The idle wobble of a mode button.
class ModeButtonAnim : public Component {
 public:
  void OnShow() override;
  void OnUpdate() override;

 private:
  float _timer = 0;
};

}  // namespace quindle
