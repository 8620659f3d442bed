#pragma once
// The local player's identity: name, chosen avatar, rank on the on-device
// board, and whether the player has been through the avatar choice. Every
// setter stores and saves; UserName raises UserNameChanged before saving.
// Until the choice is made, each load gives the player a new random name.
// An empty catalogue is an error when the asset is enabled.
// Payload: text playerName, text avatar id, int32 playerRank, bool isSelectAvatar.
// A stored id that is not in the catalogue leaves the avatar as it was.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/StoredScriptableObject.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "social/PlayerAvatar.h"

namespace Vessik::PlayerData {

class PlayerProfile : public Core::StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override;
  void OnEnabled() override;

  // Reads the file again, then gives a random name while no avatar was chosen.
  void LoadProfile();
  void SaveProfile();
  // The payload as the file holds it.
  void WritePayload(Engine::BinaryWriter& writer) const;

  const std::vector<Engine::ObjectRef<PlayerAvatar>>& PlayerAvatars() const { return playerAvatars; }
  bool IsSelectAvatar() const { return isSelectAvatar; }
  void SetIsSelectAvatar(bool value);
  std::int32_t PlayerRank() const { return playerRank; }
  void SetPlayerRank(std::int32_t value);
  const std::string& UserName() const { return playerName; }
  void SetUserName(std::string value);
  PlayerAvatar* UserAvatar() const { return playerAvatar.Get(); }
  void SetUserAvatar(PlayerAvatar* value);

  // "Player" and a number from 100 to 9998, through SetUserName.
  void PlayerNameRandomChanged();
  // The catalogue entry with `id`, else a random entry; none only for an empty catalogue.
  PlayerAvatar* GetUserAvatarById(const std::string& id) const;

  Engine::Event<> UserNameChanged;

  // The manager sets the rank directly and saves through SaveProfile.
  std::int32_t playerRank = 0;

 private:
  std::string playerName;                                   // stored
  Engine::ObjectRef<PlayerAvatar> playerAvatar;             // stored by id; authored default
  std::vector<Engine::ObjectRef<PlayerAvatar>> playerAvatars;  // the catalogue, authored
  bool isSelectAvatar = false;                              // stored
};

}  // namespace Vessik::PlayerData
