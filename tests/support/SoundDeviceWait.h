#pragma once
// Steps frames, a millisecond of real time apart, until the sound device's
// outcome is taken up (the opening thread needs real time); at most 10 s.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/audio/MixerDeviceOpening.h"
#include "support/TestGame.h"

namespace Vessik::Testing {

inline ::testing::AssertionResult StepUntilTakenUp(TestGame& harness, const Engine::Audio::MixerDeviceOpening& opening) {
  for (int frame = 0; frame < 10000 && opening.IsPending(); ++frame) {
    harness.StepFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (opening.IsPending()) return ::testing::AssertionFailure() << "the sound device is still looked for after 10 s";
  return ::testing::AssertionSuccess();
}

}  // namespace Vessik::Testing
