#pragma once
// When each limited-time offer started, kept across restarts: one record per
// store id, made the first time the offer's card is made and renewed only by
// a plain card whose time ran out. A bought offer keeps its record.
// Payload: the records as one JSON text,
// {"bundleTimeDatas":[{"productID":…,"remainingTime":…,"lastSavedTime":…}]},
// the start in the 64-bit binary date form. A text that does not read is a
// warning, and every offer starts anew.
#include <cstdint>
#include <string>
#include <vector>

#include "economy/ShopData.h"
#include "foundation/StoredScriptableObject.h"
#include "platform/engine/DateTime.h"

namespace Vessik::IAP {

struct BundleTimeData {
  std::string productID;
  std::int32_t remainingTime = 0;  // the product's duration when recorded; never read
  std::int64_t lastSavedTime = 0;  // the start, binary date form
};

class BundleLimitedTimeData : public Core::StoredScriptableObject {
 public:
  void OnEnabled() override;

  // Records the offer's start now, unless it has a record.
  void AddNewBundle(const ProductData& product);
  // Drops the offer's record.
  void RemoveBundle(const ProductData& product);
  // The recorded start (UTC); the minimum date when there is none.
  Engine::DateTime GetBundleLastSavedTime(const std::string& productID) const;
  const std::vector<BundleTimeData>& BundleTimeDatas() const { return bundleTimeDatas; }
  const std::string& BundleTimeDataListJson() const { return _bundleTimeDataListJson; }

 private:
  void StoreList();

  std::vector<BundleTimeData> bundleTimeDatas;
  std::string _bundleTimeDataListJson;  // as last built or loaded
};

}  // namespace Vessik::IAP
