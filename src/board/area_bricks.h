// The brick kinds that hit other bricks when they fire.
#pragma once

#include "board/brick.h"
#include "engine/template.h"

namespace engine {
class LightningBolt;
}

namespace quindle {

// Fires as it is destroyed, and stays shown a moment longer.
class AreaBrick : public BaseBrick {
 public:
  virtual void DealDamage() = 0;
  void DeActiveBrick() override;
};

// Blasts three rows by five columns.
class Brick29 : public AreaBrick {
 public:
  Handle<SpriteRenderer> _spriteEffect;
  Handle<SpriteRenderer> _explosionEffect;

  void DealDamage() override;
  void Restore(int number) override;
  void ResetEff();

 private:
  Routine Flash();

  Job efx;
};

// Shows its lines as beams, which are scaled along their y.
class BeamBrick : public AreaBrick {
 public:
  std::vector<Handle<Object>> Effects;

  void Restore(int number) override;
  virtual void ResetEff();

 protected:
  void ShowBeams();

 private:
  Routine Beams();
  void ScaleBeams(Vec3 scale);

  Job efx;
};

// Clears its row and its column.
class CrossBrick : public BeamBrick {
 public:
  void DealDamage() override;
};

// The ray brick. A lasting one fires at every hit and is gone at the next step; a disappearing one
// has a number and fires once, when that runs out.
class DealDamageBrick : public BeamBrick {
 public:
  int Damage = 2;
  bool isHorizonBrick = false;
  bool isVerticle = false;
  bool disapear = false;

  using BaseBrick::MoveDown;
  void MoveDown(float y) override;
  void SetPoint(int startPoint, bool ignoreMulti) override;
  void TakeHit(int valueHit, bool isByEffect, bool isByItem, Ball* ballBlow = nullptr) override;
  void DealDamage() override;
  void ResetEff() override;

  void OnShow() override { isHit = false; }

 private:
  bool Reaches(const BaseBrick& brick) const;

  bool isHit = false;
};

// Passes every hit on to four other bricks, which it keeps until they are gone.
class LaserBrick : public BaseBrick {
 public:
  // The parent of the bolts. It hides itself a moment after it is shown.
  Handle<Object> lightningBolt;
  std::vector<Handle<LightningBolt>> boltLightning;

  void TakeHit(int valueHit, bool isByEffect, bool isByItem, Ball* ballBlow = nullptr) override;
  void DeActiveBrick() override;
  void DealDamage(int valueHit);

 private:
  void ChooseTargets();

  std::vector<Handle<BaseBrick>> listBrickLaser;
};

// Sends a rocket into each diagonal quadrant.
class RocketBrick : public AreaBrick {
 public:
  // Points along its x.
  Template effFly;

  void DealDamage() override;
  void FlyToBlockDestroy(BaseBrick& brick);
  static bool CheckIfNormalComponent(const BaseBrick& brick);
};

// Sends a wave over the whole board.
class SuperBomb : public AreaBrick {
 public:
  // World units per second.
  static constexpr float kWaveSpeed = 5;

  Template _explosionEffect;

  void DealDamage() override;
};

}  // namespace quindle
