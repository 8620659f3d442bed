/*
 * Plays named animations on numbered tracks by advancing each entry's time and reporting the ones
 * that reach their end. Enabling subscribes Tick to the game's animators phase and disabling
 * disconnects it, so entries keep their time while disabled. SetAnimation replaces a track's
 * entry, and Tick gathers the finished ones before it calls a handler.
 */
#include "platform/ui/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Vessik::Engine::Widgets {

void SkeletonAnimation::OnEnabled() {
  phase = Game::Current().Phases().animators.Subscribe(*this, [this] { Tick(); });
}

void SkeletonAnimation::OnDisabled() { phase.Disconnect(); }

bool SkeletonAnimation::HasAnimation(std::string_view animation) const {
  return std::any_of(animations.begin(), animations.end(),
                     [animation](const SkeletonClip& clip) { return clip.name == animation; });
}

const TrackEntry& SkeletonAnimation::SetAnimation(int track, std::string_view animation, bool loop) {
  auto entry = std::make_shared<TrackEntry>();
  entry->track = track;
  entry->animation = std::string(animation);
  entry->loop = loop;
  auto clip = std::find_if(animations.begin(), animations.end(),
                           [animation](const SkeletonClip& c) { return c.name == animation; });
  if (clip == animations.end()) {
    Log::Warning("Skeleton animation on {} has no animation {}; it completes at once", Name(), animation);
  } else {
    entry->length = std::max(clip->length, 0.0f);
  }
  // The track lets go of its old entry here, so a reference or pointer taken earlier for this
  // track must not be kept past this call.
  tracks[track] = entry;
  return *entry;
}

const TrackEntry* SkeletonAnimation::Current(int track) const {
  auto found = tracks.find(track);
  return found == tracks.end() ? nullptr : found->second.get();
}

void SkeletonAnimation::Tick() {
  double step = Time::RealDelta();
  // Shared ownership keeps an entry valid for its report even if an earlier handler replaces it on
  // its track.
  std::vector<std::shared_ptr<TrackEntry>> finished;
  for (auto& [track, entry] : tracks) {
    if (entry->completed) continue;
    entry->time += step;
    if (entry->time < entry->length) continue;
    if (entry->loop) {
      // The overshoot carries over: with length 2, a time of 2.1 goes on from 0.1. A length of 0
      // would make fmod return NaN.
      entry->time = entry->length > 0 ? std::fmod(entry->time, static_cast<double>(entry->length)) : 0;
    } else {
      entry->time = entry->length;
      entry->completed = true;
    }
    finished.push_back(entry);
  }
  // Reported after the walk: a handler may set a new animation on any track.
  for (const auto& entry : finished) {
    if (!IsAlive()) return;
    Complete.Invoke(*entry);
  }
}

}  // namespace Vessik::Engine::Widgets
