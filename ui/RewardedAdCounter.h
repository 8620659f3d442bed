#pragma once
// The shop's count of gold videos still allowed in the current window. At 0
// (or below, shown as it is) the button locks and the count and its picture
// fade to half; onTextChange tells the count on every refresh.
#include <cstdint>
#include <optional>

#include "economy/WatchedRewardedAdsLog.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ButtonWithJumpAnimation.h"

namespace Vessik::UI {

class RewardedAdCounter : public Engine::Component {
 public:
  static constexpr float FadedAlpha = 0.5f;

  void OnWake() override;
  void OnStart() override;

  void OnRewardedAdCountChanged();
  // The count of the last refresh; none before the first.
  std::optional<std::int32_t> Left() const { return _left; }

  Engine::ObjectRef<ButtonWithJumpAnimation> button;
  Engine::ObjectRef<Engine::Widgets::Text> text;
  Engine::ObjectRef<Economy::WatchedRewardedAdsLog> watchedRewardedAdsLog;
  Engine::Event<std::int32_t> onTextChange;  // gold videos left

 private:
  Engine::ObjectRef<Engine::Widgets::Image> image;  // its own, found when it wakes
  Engine::Connection countChanged;
  std::optional<std::int32_t> _left;
};

}  // namespace Vessik::UI
