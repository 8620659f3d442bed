#pragma once
// The authored animations of a skeletal graphic, as a data asset, so a scene
// builder can hand them to the graphic it makes.
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/DataAsset.h"
#include "platform/ui/SkeletonAnimation.h"

namespace Vessik::Engine::Widgets {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkeletonClip, name, length)

class SkeletonData : public DataAsset {
 public:
  void ReadFields(AssetFields& fields) override { fields("animations", animations); }

  std::vector<SkeletonClip> animations;
};

}  // namespace Vessik::Engine::Widgets
