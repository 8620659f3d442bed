#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace Vessik::Engine::Audio {

namespace {
// Level from 0 to 1 at `t` seconds: linear ramps at both ends; a ramp of 0 seconds or less is a step.
double Envelope(double t, double length, double attack, double release) {
  double level = 1;
  if (attack > 0) level = std::min(level, t / attack);
  if (release > 0) level = std::min(level, (length - t) / release);
  return std::clamp(level, 0.0, 1.0);
}
}  // namespace

void AudioClip::ReadFields(AssetFields& fields) {
  std::string wave;
  float authoredLength = length;
  fields("waveform", wave)("startFrequency", startFrequency)("endFrequency", endFrequency)("length", authoredLength)(
      "attack", attack)("release", release);
  if (authoredLength > MaxLength) {
    fields.ReportBadValue("length", fmt::format("is {} s, longer than the longest clip of {} s", authoredLength, MaxLength));
  } else {
    length = authoredLength;
  }
  if (wave == "sine") {
    waveform = Waveform::Sine;
  } else if (wave == "square") {
    waveform = Waveform::Square;
  } else if (!wave.empty()) {
    Log::Error("Audio clip {}: unknown waveform '{}'", Name(), wave);
  }
}

std::vector<float> AudioClip::Samples() const {
  const long count = length > 0 ? std::lround(static_cast<double>(length) * SampleRate) : 0;
  std::vector<float> samples(static_cast<std::size_t>(count));
  const double sweep = (static_cast<double>(endFrequency) - startFrequency) / length;  // Hz per second
  for (long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    // The phase integrates the frequency, so the sweep has no jumps.
    const double phase = 2 * std::numbers::pi * (startFrequency * t + sweep * t * t / 2);
    double wave = std::sin(phase);
    if (waveform == Waveform::Square) wave = wave >= 0 ? 1 : -1;
    samples[static_cast<std::size_t>(i)] = static_cast<float>(wave * Envelope(t, length, attack, release));
  }
  return samples;
}

}  // namespace Vessik::Engine::Audio
