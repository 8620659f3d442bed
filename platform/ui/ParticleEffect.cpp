#include "platform/ui/ParticleEffect.h"

namespace Vessik::Engine::Widgets {

void ParticleEffect::OnEnabled() {
  if (playWhenEnabled) Play();
}

void ParticleEffect::OnDisabled() { Stop(); }

void ParticleEffect::Play() {
  playing = true;
  elapsed = 0;
}

void ParticleEffect::Stop() { playing = false; }

void ParticleEffect::OnFrame() {
  if (!playing) return;
  elapsed += timeBase == TimeBase::Game ? Time::Delta() : Time::RealDelta();
  // Frame times are floats; this close to the end counts as the end.
  if (!loop && elapsed + 1e-6 >= duration) playing = false;
}

}  // namespace Vessik::Engine::Widgets
