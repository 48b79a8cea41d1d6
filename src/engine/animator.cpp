/*
 * Plays one named clip at a time: Play poses its start at once, and each later update passes the
 * progress on until a clip that does not loop has reached 1.
 */
#include "engine/animator.h"

#include <cmath>
#include <stdexcept>

#include "engine/object.h"

namespace engine {

void Animator::AddState(std::string name, float seconds, std::function<void(float)> pose,
                        bool loops) {
  _clips[std::move(name)] = {seconds, std::move(pose), loops};
}

void Animator::Play(const std::string& name) {
  const auto clip = _clips.find(name);
  if (clip == _clips.end()) throw std::logic_error(object().Path() + " has no state " + name);
  _current = name;
  _time = 0;
  _isPlaying = true;
  clip->second.pose(0);
}

void Animator::OnUpdate() {
  if (!_isPlaying) return;
  const Clip& clip = _clips.at(_current);
  _time += Time::Delta(clock);
  const float progress = clip.seconds > 0 ? _time / clip.seconds : 1;
  // Set before the pose runs, so that a pose which calls Play keeps the new state running.
  _isPlaying = clip.loops || progress < 1;
  clip.pose(clip.loops ? std::fmod(progress, 1.f) : Clamp01(progress));
}

}  // namespace engine
