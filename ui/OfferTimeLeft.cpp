/*
 * Turns an offer's recorded start into remaining seconds.
 */
#include "ui/OfferTimeLeft.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Clock.h"

namespace Vessik::UI {

std::int32_t OfferTimeLeft(const IAP::BundleLimitedTimeData* starts, const std::string& productID, std::int32_t length) {
  Engine::DateTime start = starts ? starts->GetBundleLastSavedTime(productID) : Engine::DateTime::MinValue();
  // MinValue covers both a missing store and a missing record.
  if (start == Engine::DateTime::MinValue()) return 0;
  std::int64_t elapsed = (Engine::Clock::NowUtc() - start).ticks / Engine::TimeSpan::TicksPerSecond;
  // 64-bit arithmetic and the clamp keep extreme spans from wrapping; 3600 with 4000 s elapsed
  // gives -400.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{length} - elapsed, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace Vessik::UI
