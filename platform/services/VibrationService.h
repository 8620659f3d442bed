#pragma once
// The device's vibration motor: three fixed patterns. The running game's
// service is the installed module (a test may install its own), else the
// sandbox, made on first use.
#include <string_view>
#include <vector>

namespace Vessik::Engine::Services {

enum class Vibration {
  Pop,   // one 50 ms pulse
  Peek,  // one 100 ms pulse
  Nope,  // the refusal: off 0, on 50, off 50, on 50 ms, played once
};

// The pattern as alternating off and on lengths in milliseconds, starting with off.
std::vector<int> PatternOf(Vibration kind);
std::string_view ToString(Vibration kind);

class VibrationService {
 public:
  virtual ~VibrationService() = default;

  // Readies the motor; the game calls it once at start.
  virtual void Initialize() = 0;
  virtual void Vibrate(Vibration kind) = 0;

  static VibrationService& Current();
};

}  // namespace Vessik::Engine::Services
