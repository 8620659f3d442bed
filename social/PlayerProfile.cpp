/*
 * Keeps the player's identity in step with its file. Enabling sets the file paths and loads; each
 * setter changes one field and writes the whole payload again. Loading can write too, because a
 * profile without a chosen avatar gets a new name through SetUserName.
 */
#include "social/PlayerProfile.h"

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace Vessik::PlayerData {

void PlayerProfile::ReadFields(Engine::AssetFields& fields) {
  fields("playerName", playerName)("playerAvatar", playerAvatar)("playerAvatars", playerAvatars)("playerRank", playerRank)(
      "isSelectAvatar", isSelectAvatar);
}

void PlayerProfile::OnEnabled() {
  if (playerAvatars.empty()) Engine::Log::Error("PlayerProfile: the avatar catalogue is empty; rows show no picture");
  SetFilePaths();
  LoadProfile();
}

void PlayerProfile::LoadProfile() {
  // The reads must keep the order and types of WritePayload, since the payload carries no field
  // names; a field added to one must be added to the other at the same place.
  Load([this](Engine::BinaryReader& reader) {
    playerName = reader.ReadString();
    std::string avatarId = reader.ReadString();
    playerRank = reader.ReadInt32();
    isSelectAvatar = reader.ReadBoolean();
    for (const auto& avatar : playerAvatars) {
      if (avatar && avatar->id == avatarId) {
        playerAvatar = avatar;
        break;
      }
    }
  });
  // This runs whether or not a file was read, so a load can raise UserNameChanged and save.
  if (!isSelectAvatar) PlayerNameRandomChanged();
}

void PlayerProfile::WritePayload(Engine::BinaryWriter& writer) const {
  writer.WriteString(playerName);
  writer.WriteString(playerAvatar ? playerAvatar->id : std::string());
  writer.WriteInt32(playerRank);
  writer.WriteBoolean(isSelectAvatar);
}

void PlayerProfile::SaveProfile() {
  Save([this](Engine::BinaryWriter& writer) { WritePayload(writer); });
}

void PlayerProfile::SetIsSelectAvatar(bool value) {
  isSelectAvatar = value;
  SaveProfile();
}

void PlayerProfile::SetPlayerRank(std::int32_t value) {
  playerRank = value;
  SaveProfile();
}

void PlayerProfile::SetUserName(std::string value) {
  playerName = std::move(value);
  UserNameChanged.Invoke();
  SaveProfile();
}

void PlayerProfile::SetUserAvatar(PlayerAvatar* value) {
  playerAvatar = Engine::ObjectRef<PlayerAvatar>(value);
  SaveProfile();
}

void PlayerProfile::PlayerNameRandomChanged() {
  SetUserName("Player" + std::to_string(Engine::Random::RangeInclusive(100, 9998)));
}

PlayerAvatar* PlayerProfile::GetUserAvatarById(const std::string& id) const {
  for (const auto& avatar : playerAvatars) {
    if (avatar && avatar->id == id) return avatar.Get();
  }
  // Keeps the range below from being empty. The upper bound is left out of the draw, so the size
  // itself can be passed: three entries give indexes 0 to 2.
  if (playerAvatars.empty()) return nullptr;
  return playerAvatars[Engine::Random::RangeExclusive(0, static_cast<int>(playerAvatars.size()))].Get();
}

}  // namespace Vessik::PlayerData
