#pragma once
// The game's three deep links and their keys. Nothing receives a link yet:
// the component only holds them.
#include <string>
#include <string_view>

#include "foundation/UserData.h"
#include "foundation/analytics/DeepLinkSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Analytics {

class DynamicLinkReceiver : public Engine::Component {
 public:
  static constexpr std::string_view OldShredderPath = "/OldShredder";
  static constexpr std::string_view GrayShredderPath = "/GrayShredder";
  static constexpr std::string_view NonShredderPath = "/NonShredder";
  static constexpr std::string_view OldShredderKey = "old_shredder";
  static constexpr std::string_view GreyShredderKey = "grey_shredder";
  static constexpr std::string_view NonShredderKey = "non_shredder";

  // "https://" + the authored host + path; empty while no host is set.
  std::string Address(std::string_view path) const;

  Engine::ObjectRef<Core::UserData> userData;
  Engine::ObjectRef<DeepLinkSettings> settings;
};

}  // namespace Vessik::Analytics
