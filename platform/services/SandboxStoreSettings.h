#pragma once
// How the sandbox store answers, authored so a person can walk every road of
// a purchase: initialisation that succeeds, fails or is slow; a purchase that
// succeeds, is cancelled, fails or is approved only later; owned
// non-consumables handed back at every initialisation, as some stores do.
// Times are real seconds. A value out of range is an error naming the file
// and the field, and the field keeps its default.
#include <map>
#include <string>

#include "platform/engine/DataAsset.h"

namespace Vessik::Engine::Services {

class SandboxStoreSettings : public DataAsset {
 public:
  static constexpr const char* AssetName = "SandboxStoreSettings";
  enum class Initialization { Succeed, Fail, Slow };
  enum class Purchase { Succeed, Cancel, Fail, Late };

  void ReadFields(AssetFields& fields) override;

  Initialization initialization = Initialization::Succeed;  // "succeed", "fail" or "slow"
  double initializationSeconds = 3;                         // of a slow initialisation; at least 0
  Purchase purchase = Purchase::Succeed;                    // "succeed", "cancel", "fail" or "late"
  double purchaseSeconds = 0.5;                             // latency of every purchase; at least 0
  double approvalSeconds = 10;                              // a late approval comes this long after; at least 0
  bool ownedAtInitialization = false;                       // owned non-consumables come back at each initialisation
  std::string currencyCode = "USD";
  std::map<std::string, double> prices;                     // by store id; 0 or more; unlisted: defaultPrice
  double defaultPrice = 0.99;                               // at least 0
};

}  // namespace Vessik::Engine::Services
