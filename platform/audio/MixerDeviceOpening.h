#pragma once
// Opens a windowed run's sound device without holding up a frame: looking
// for a device takes a tenth of a second here, failing or not, so it runs on
// a thread of the sound library's own while the game goes on. Until the
// outcome is known the audio output drops what it is asked to play. The
// main thread takes the outcome up at the first frame after it is known:
// the device is plugged into the output, or, where none opened, the output
// is silent and recording, with one warning. A module of the game: it ends
// before the window does, waiting for the thread when it is still looking.
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace Vessik::Engine {
class Game;
}

namespace Vessik::Engine::Audio {

class MixerDeviceOpening : public Object {
 public:
  // Runs on the opening thread: the device, or null with `error` set.
  using Opener = std::function<std::unique_ptr<AudioDevice>(std::string& error)>;

  // Starts looking for the system mixer's device for `game`.
  static void Start(Game& game);

  MixerDeviceOpening(Game& game, Opener opener);
  ~MixerDeviceOpening();
  MixerDeviceOpening(const MixerDeviceOpening&) = delete;
  MixerDeviceOpening& operator=(const MixerDeviceOpening&) = delete;

  // Whether the outcome is still to be taken up.
  bool IsPending() const { return outcome.valid(); }

 private:
  struct Outcome {
    std::unique_ptr<AudioDevice> device;
    std::string error;
  };
  void TakeUpWhenKnown();
  void TakeUp();

  Game& game;
  std::future<Outcome> outcome;  // valid until taken up
  Connection everyFrame;
};

}  // namespace Vessik::Engine::Audio
