#pragma once
// The profile widget of the main menu: the chosen avatar's picture and the
// player's name, shown when it starts and again whenever ChangedAvatarValue
// is raised (the menu raises it once the avatar popup has closed).
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "social/PlayerProfile.h"

namespace Vessik::UI {

class PlayerAvatarAmountTextController : public Engine::Component {
 public:
  void OnStart() override;

  void SetAvatarValue();

  Engine::Event<> ChangedAvatarValue;

  Engine::ObjectRef<PlayerData::PlayerProfile> playerProfile;
  Engine::ObjectRef<Engine::Widgets::Image> avatar;
  Engine::ObjectRef<Engine::Widgets::Text> avatarName;

 private:
  Engine::Connection changedHeard;
};

}  // namespace Vessik::UI
