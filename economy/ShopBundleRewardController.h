#pragma once
// One reward cell of a bundle card or a popup: the reward's icon (its own
// image, else its type's from the list, else the authored one) and its
// amount with the type's suffix; an amount of 0 shows no text.
#include "economy/BundleRewardList.h"
#include "economy/ShopData.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vessik::Economy {

class ShopBundleRewardController : public Engine::Component {
 public:
  void SetCardData(const IAP::Reward& reward);
  const IAP::Reward& ShownReward() const { return _reward; }

  Engine::ObjectRef<Engine::Widgets::Text> contentText;
  Engine::ObjectRef<Engine::Widgets::Image> icon;
  Engine::ObjectRef<IAP::BundleRewardList> bundleRewardList;

 private:
  IAP::Reward _reward;
};

}  // namespace Vessik::Economy
