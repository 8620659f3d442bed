#pragma once
// A stand-in particle effect, enough for the game's logic to run headless:
// it plays for `duration` seconds (on game or real time), or until stopped
// when it loops, and the renderer draws it while it plays. With
// `playWhenEnabled` it starts whenever it is enabled; disabling stops it.
#include "platform/engine/Component.h"
#include "platform/engine/Time.h"

namespace Vessik::Engine::Widgets {

class ParticleEffect : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  void Play();  // from the start, also while playing
  void Stop();
  bool IsPlaying() const { return playing; }
  float time() const { return static_cast<float>(elapsed); }  // seconds since it started

  float duration = 5;  // seconds
  bool loop = false;
  bool playWhenEnabled = true;
  TimeBase timeBase = TimeBase::Game;

 private:
  bool playing = false;
  double elapsed = 0;
};

}  // namespace Vessik::Engine::Widgets
