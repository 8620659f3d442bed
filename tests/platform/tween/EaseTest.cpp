/*
 * Checks the easing curves as plain functions from time to progress, with no game running: their
 * ends, known points along them and how far they overshoot.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

namespace Vessik::Engine::Tweens {
namespace {

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
  // Walks the enum by number, so it counts on Linear being first and OutBack last, with no gaps; a
  // curve added outside that range is not covered.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::OutBack); ++e) {
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f) << e;
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f) << e;
  }
}

TEST(EaseTest, MidpointsMatchTheirCurves) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // InOutQuad at 0.75 is 1 - 2 * 0.25^2 = 0.875; OutBounce at 0.5 is 7.5625 * (0.5 - 1.5 / 2.75)^2
  // + 0.75 = 0.765625.
  for (Case c : {Case{Ease::Linear, 0.3f, 0.3f}, Case{Ease::InSine, 0.5f, 0.29289f}, Case{Ease::OutSine, 0.5f, 0.70711f},
                 Case{Ease::InOutSine, 0.25f, 0.14645f}, Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f},
                 Case{Ease::InOutQuad, 0.25f, 0.125f}, Case{Ease::InOutQuad, 0.75f, 0.875f}, Case{Ease::InCubic, 0.5f, 0.125f},
                 Case{Ease::OutCubic, 0.5f, 0.875f}, Case{Ease::InOutCubic, 0.25f, 0.0625f}, Case{Ease::InQuart, 0.5f, 0.0625f},
                 Case{Ease::OutQuart, 0.5f, 0.9375f}, Case{Ease::InOutQuart, 0.75f, 0.96875f},
                 Case{Ease::OutBounce, 0.5f, 0.765625f}, Case{Ease::OutBack, 0.5f, 1.0876975f}}) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(EaseTest, OutBackOvershootsAndOutBounceNeverDoes) {
  float backPeak = 0;
  float bouncePeak = 0;
  for (int i = 0; i <= 100; ++i) {
    backPeak = std::max(backPeak, Evaluate(Ease::OutBack, i / 100.0f));
    bouncePeak = std::max(bouncePeak, Evaluate(Ease::OutBounce, i / 100.0f));
  }
  // The curve peaks near 1.1, somewhat after the midpoint value of 1.0877, hence a fine scan
  // rather than one sample.
  EXPECT_GT(backPeak, 1.09f);
  EXPECT_LE(bouncePeak, 1.0f + 1e-5f);
}

}  // namespace
}  // namespace Vessik::Engine::Tweens
