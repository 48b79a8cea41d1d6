/*
 * Spawns brick debris, launches pooled labels and runs small timed animations. Debris picks a
 * template, tints it and plays its particles; labels go through Launch, which hands back a text
 * for the caller to fill. The star, the hiding timer and the button wobble clear their old tweens
 * or timer at each start, so the same object can be shown again.
 */
#include "core/effects.h"

#include <algorithm>
#include <cmath>

#include "core/game_master.h"
#include "engine/render/particles.h"
#include "engine/render/text.h"
#include "engine/tween.h"
#include "engine/ui/canvas.h"

namespace quindle {

Template* EffectDestroy::SkinTemplate(EffectType skin) {
  switch (skin) {
    case EffectType::CatPaw: return &EffectCatPaw;
    case EffectType::Cookie: return &EffectCookie;
    case EffectType::Heart: return &EffectHeart;
    case EffectType::Mapple: return &EffectMapple;
    case EffectType::Lolipop: return &EffectLolipop;
    case EffectType::Pika: return &EffectPika;
    case EffectType::Santa: return &EffectSanta;
    case EffectType::Shield: return &EffectShield;
    default: return nullptr;
  }
}

void EffectDestroy::SpawnSkinOr(const Template& plain, Vec3 position, Color color) {
  const Template* skin = SkinTemplate(GameMaster::Instance->EffectType());
  // The brick's colour tints plain debris only; a skin is played in white.
  Spawn(skin ? *skin : plain, position, skin ? Color::White() : color);
}

void EffectDestroy::Spawn(const Template& effect, Vec3 position, Color color) {
  auto& particles = effect.Spawn(&object(), position).Require<ParticleSystem>();
  particles.color = color;
  particles.Play();
}

void ScoreJump::ShowScore(Vec3 position, int score) { Launch(position).SetNumber(score); }

void ScoreJump::ShowText(Vec3 position, std::string_view text) { Launch(position).SetText(text); }

Text& ScoreJump::Launch(Vec3 position) {
  // An inactive label is free for reuse, so the list grows only when all its labels are in flight
  // at once.
  const auto idle = std::ranges::find_if(_listText, [](auto& text) { return !text->ActiveSelf(); });
  Text& label = idle != _listText.end()
                    ? **idle
                    : *_listText.emplace_back(_text.Instantiate(&object()).Require<Text>());
  label.SetActive(true);
  label.object().SetPosition(Vec3(position.x, position.y, -0.52f));
  // The move is relative, so the position must be set first: a label placed at y 2 ends at 2.75.
  tween::MoveY(label.object(), 0.75f, 0.5f)
      .SetRelative()
      .SetEase(Ease::OutBack)
      .OnComplete([&label] { label.SetActive(false); });
  return label;
}

void StarAppearlEffect::OnFirstFrame() {
  // StarEffect may already have run before the first frame; hiding the overlay then would cut its
  // pop-in short.
  if (!tween::IsTweening(star->object())) star->SetActive(false);
  if (startOnAwake) StarEffect();
}

void StarAppearlEffect::StarEffect() {
  // Without this, the completion of an earlier pop-in could hide the star halfway through the new
  // one.
  Cancel();
  star->sprite = starFull;
  star->color.a = 0.3f;
  star->object().SetLocalScale(3);
  star->SetActive(true);
  tween::Fade(*star, 1, 0.5f).SetEase(Ease::InQuad);
  tween::Scale(star->object(), 1, 0.5f).SetEase(Ease::InQuad).OnComplete([self = Handle(this)] {
    if (!self) return;
    // The object's own image changes only here, at the end, which is why Cancel can leave it
    // untouched.
    self->object().Require<Image>().sprite = self->starFull;
    self->star->SetActive(false);
  });
}

void StarAppearlEffect::Cancel() {
  // The fade is tied to the image and the scaling to its object, so each needs its own kill.
  tween::Kill(*star);
  tween::Kill(star->object());
  star->SetActive(false);
}

void DeactiveEffect::OnUpdate() {
  _timer += Time::Delta();
  if (_timer >= _timeDeactive) SetActive(false);
}

void PlayParticleOnEnable::OnShow() { object().Require<ParticleSystem>().Play(); }

void ModeButtonAnim::OnShow() {
  tween::Kill(object());
  object().SetLocalScale(1);
  _timer = 0;
}

void ModeButtonAnim::OnUpdate() {
  constexpr float kRest = 1.5f, kSquash = 0.6f, kRecover = 0.2f;
  // The remainder carries over into the next 2.3-second cycle, so uneven frames do not shift the
  // rhythm.
  _timer = std::fmod(_timer + Time::Delta(), kRest + kSquash + kRecover);
  // Both terms are 0 at rest. At 2.1 s squash is 1 and the scale is (1.2, 0.7); at 2.2 s it is 1 -
  // 0.75 = 0.25, giving (1.05, 0.925).
  const float squash = Evaluate(Ease::InElastic, Clamp01((_timer - kRest) / kSquash)) -
                       Evaluate(Ease::OutQuad, Clamp01((_timer - kRest - kSquash) / kRecover));
  object().SetLocalScale(Vec3(1 + 0.2f * squash, 1 - 0.3f * squash, 1));
}

}  // namespace quindle
