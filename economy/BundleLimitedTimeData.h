#pragma once
// The recorded starts (UTC) of the limited-time offers, at most one per
// product; an offer's time left is its duration minus the time since its
// start. AddNewBundle keeps a start already recorded; RemoveBundle drops it.
// Every change rewrites the file. A stored list that does not parse is a
// warning: the list stays empty and every offer starts anew.
// Payload: one String, {"bundleTimeDatas":[{"productID":…,"remainingTime":…,
// "lastSavedTime":…},…]}, the start in the binary date form.
#include <cstdint>
#include <string>
#include <vector>

#include "economy/ShopData.h"
#include "foundation/StoredScriptableObject.h"
#include "platform/engine/DateTime.h"

namespace Vessik::IAP {

struct BundleTimeData {
  std::string productID;
  std::int32_t remainingTime = 0;  // the duration when recorded; written, never read
  std::int64_t lastSavedTime = 0;  // the start, binary date form
};

class BundleLimitedTimeData : public Core::StoredScriptableObject {
 public:
  void OnEnabled() override;

  void AddNewBundle(const ProductData& product);
  void RemoveBundle(const ProductData& product);
  // The recorded start of `productID`; the earliest date when there is none.
  Engine::DateTime GetBundleLastSavedTime(const std::string& productID) const;
  // Whole seconds (truncated toward zero) from the recorded start to now.
  std::int64_t SecondsSinceStart(const std::string& productID) const;
  const std::vector<BundleTimeData>& BundleTimeDatas() const { return bundleTimeDatas; }

 private:
  void SaveList();

  std::vector<BundleTimeData> bundleTimeDatas;
  std::string _bundleTimeDataListJson;
};

}  // namespace Vessik::IAP
