#pragma once
// A sound made by code: a tone, or a chirp sweeping linearly from
// `startFrequency` to `endFrequency`, `length` seconds long, faded in over
// `attack` and out over `release`. Authored as a data asset, for example
//   {"type": "AudioClip", "waveform": "square", "startFrequency": 660,
//    "endFrequency": 990, "length": 0.12}
// Its asset name is the clip's name.
#include <vector>

#include "platform/engine/DataAsset.h"

namespace Vessik::Engine::Audio {

enum class Waveform { Sine, Square };

class AudioClip : public DataAsset {
 public:
  static constexpr int SampleRate = 44100;  // mono samples per second
  // The longest authored clip: 5 minutes are 53 MB of samples.
  static constexpr float MaxLength = 300;  // seconds

  void ReadFields(AssetFields& fields) override;

  // The clip's mono samples in [-1, 1], synthesised on each call:
  // round(length × SampleRate) of them, none for a length of 0 or less.
  std::vector<float> Samples() const;

  Waveform waveform = Waveform::Sine;  // authored as "sine" or "square"
  float startFrequency = 440;          // Hz
  float endFrequency = 440;            // Hz; equal to startFrequency for a tone
  float length = 0.2f;                 // seconds at pitch 1
  float attack = 0.01f;                // seconds from silence to full level
  float release = 0.05f;               // seconds from full level to silence at the end
};

}  // namespace Vessik::Engine::Audio
