#pragma once
// A stand-in for a skeletal-animation graphic, enough for its users' logic to
// run headless: named animations with lengths, played on numbered tracks.
// It always runs on real time, so it plays while the game is paused.
//
// - SetAnimation replaces what a track plays; the replaced entry reports nothing.
// - An entry reports Complete when it reaches its length; a looping entry
//   reports at the end of every loop and goes on, at most once per frame.
//   A non-looping entry stays on its track, holding its last frame.
// - An animation name that the graphic does not have is logged as a warning
//   and plays as an animation of length 0: it completes at the next frame,
//   so whoever waits for it carries on.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Vessik::Engine::Widgets {

struct SkeletonClip {
  std::string name;
  float length = 1;  // seconds of real time
};

// One animation playing on a track.
struct TrackEntry {
  int track = 0;
  std::string animation;
  float length = 0;  // seconds of real time
  bool loop = false;
  double time = 0;   // seconds into the current loop
  bool completed = false;  // a non-looping entry that has reported
};

class SkeletonAnimation : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  // Starts `animation` on `track` from its beginning.
  const TrackEntry& SetAnimation(int track, std::string_view animation, bool loop);
  // What `track` plays now, or null.
  const TrackEntry* Current(int track) const;
  bool HasAnimation(std::string_view animation) const;

  Event<const TrackEntry&> Complete;  // an entry reached its end

  std::vector<SkeletonClip> animations;  // authored with the graphic

 private:
  void Tick();

  Connection phase;
  std::map<int, std::shared_ptr<TrackEntry>> tracks;
};

}  // namespace Vessik::Engine::Widgets
