#pragma once
// A small particle effect: it plays for `duration` seconds (on game or real
// time), or until stopped when it loops, and while it plays the renderer
// draws its particles as round sprites facing the camera. With
// `playWhenEnabled` it starts whenever it is enabled; disabling stops it.
// The particles are a pure function of the effect's time: `count` of them
// leave the object's origin in directions fixed per effect, slow under
// `gravity` and fade out over `duration` (a burst), or, looping, leave one
// after another so the stream never ends. Units are the object's local ones.
// Listed in Registry<ParticleEffect> while enabled.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Time.h"

namespace Vessik::Engine::Widgets {

class ParticleEffect : public Component {
 public:
  struct Particle {
    glm::vec3 position;  // local to the effect's object
    float size;          // diameter, local units
    Color color;         // alpha fades with age
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  void Play();  // from the start, also while playing
  void Stop();
  bool IsPlaying() const { return playing; }
  float time() const { return static_cast<float>(elapsed); }  // seconds since it started
  // What to draw now; none while it does not play.
  std::vector<Particle> Particles() const;

  float duration = 5;  // seconds
  bool loop = false;
  bool playWhenEnabled = true;
  TimeBase timeBase = TimeBase::Game;
  int count = 24;
  float startSpeed = 3;          // local units per second
  float startSize = 0.3f;        // local units
  float gravity = 4;             // local units per second squared, along local -y
  Color startColor = Color::White();
  bool randomHues = false;       // each particle takes a hue of its own (confetti)

 private:
  bool playing = false;
  double elapsed = 0;
};

}  // namespace Vessik::Engine::Widgets
