#pragma once
// The page's title with the player's country. It listens only while enabled
// and does not set the title when enabled, so the title changes only when a
// lookup finishes while it is shown.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"
#include "social/LeaderboardStoredDatas.h"

namespace Vessik::LeaderBoard {

class CountryTitleController : public Engine::Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  // The title becomes the stored country.
  void SetTitle();

  Engine::ObjectRef<LeaderboardStoredDatas> leaderboardStoredDatas;
  Engine::ObjectRef<Engine::Widgets::Text> title;

 private:
  Engine::Connection countryChanged;
};

}  // namespace Vessik::LeaderBoard
