#include "platform/audio/MixerDeviceOpening.h"

#include <chrono>
#include <utility>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/MixerDevice.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

namespace Vessik::Engine::Audio {

namespace {
// Stands in for the device while it is looked for: what plays then is not heard.
class DroppedVoices : public AudioDevice {
 public:
  void Start(VoiceId, const AudioClip&, float, float, bool) override {}
  void Stop(VoiceId) override {}
};

// The game switches its log off once it has started; the one line about
// the missing device is for whoever runs it, so it is said all the same.
void SayThereIsNoDevice(const std::string& error) {
  const bool wasOn = Log::IsEnabled();
  Log::SetEnabled(true);
  Log::Warning("No sound device ({}); the game plays silent", error);
  Log::SetEnabled(wasOn);
}
}  // namespace

void MixerDeviceOpening::Start(Game& game) {
  game.InstallModule(std::make_unique<MixerDeviceOpening>(game, &MixerDevice::Open));
}

MixerDeviceOpening::MixerDeviceOpening(Game& game, Opener opener) : game(game) {
  game.Module<AudioOutput>().PlugIn(std::make_unique<DroppedVoices>());
  outcome = std::async(std::launch::async, [opener = std::move(opener)] {
    Outcome found;
    found.device = opener(found.error);
    return found;
  });
  everyFrame = game.Phases().input.Subscribe(*this, [this] { TakeUpWhenKnown(); });
}

MixerDeviceOpening::~MixerDeviceOpening() {
  // A run that ends while the device is looked for still says when there is none.
  if (!IsPending()) return;
  Outcome known = outcome.get();
  if (!known.device) SayThereIsNoDevice(known.error);
}

void MixerDeviceOpening::TakeUpWhenKnown() {
  if (IsPending() && outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready) TakeUp();
}

void MixerDeviceOpening::TakeUp() {
  everyFrame.Disconnect();
  Outcome known = outcome.get();
  if (!known.device) SayThereIsNoDevice(known.error);
  // No device: silent and recording again, as a run without speakers is.
  game.Module<AudioOutput>().PlugIn(std::move(known.device));
}

}  // namespace Vessik::Engine::Audio
