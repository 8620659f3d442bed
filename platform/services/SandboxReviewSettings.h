#pragma once
// How the sandbox review service answers, authored so a person can walk
// both roads of the review flow: a request that brings a ticket, or one that
// fails with `errorText`. Any other answer is an error naming the file and
// the field, and the field keeps its default.
#include <string>

#include "platform/engine/DataAsset.h"

namespace Vessik::Engine::Services {

class SandboxReviewSettings : public DataAsset {
 public:
  static constexpr const char* AssetName = "SandboxReviewSettings";

  void ReadFields(AssetFields& fields) override;

  bool requestFails = false;  // authored as "request": "ticket" or "error"
  std::string errorText = "the review service is not available";
};

}  // namespace Vessik::Engine::Services
