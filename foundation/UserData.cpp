/*
 * Stores the consent answer and two identifiers through the base class, while the platform and
 * game type come from the asset alone. Each storing setter changes its field before Save, whose
 * writer puts all three stored values into the payload.
 */
#include "foundation/UserData.h"

#include <cstdio>
#include <exception>

namespace Vessik::Core {

void UserData::ReadFields(Engine::AssetFields& fields) {
  fields("platform", platform)("gameType", gameType)("policyAgree", policyAgree);
  fields("referralUserID", referralUserID)("anonymousUserIDForDevice", anonymousUserIDForDevice);
}

void UserData::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
    // A failure goes to standard output, not the engine log, and on to Load.
    try {
      // The reads follow the order in Write. If one fails, the values before it stay assigned.
      policyAgree = reader.ReadInt32();
      referralUserID = reader.ReadString();
      anonymousUserIDForDevice = reader.ReadString();
    } catch (const std::exception& failure) {
      std::printf("%s\n", failure.what());
      std::fflush(stdout);
      throw;
    }
  });
}

void UserData::SetPolicyAgree(std::int32_t value) {
  // Listeners are not told of this change: unlike the identifier setters, this one raises no
  // event.
  policyAgree = value;
  Save([this](Engine::BinaryWriter& writer) { Write(writer); });
  Engine::Log::Info("PolicyAgree {}", value);
}

void UserData::SetReferralUserID(std::string value) {
  referralUserID = std::move(value);
  // If Save throws, the log line and the event are skipped, though the new identifier stays in
  // memory.
  Save([this](Engine::BinaryWriter& writer) { Write(writer); });
  // Uses the field because value has been moved from.
  Engine::Log::Info("ReferralUserID " + referralUserID);
  ReferralUserIdChange.Invoke(referralUserID);
}

void UserData::SetAnonymousUserID(std::string value) {
  anonymousUserIDForDevice = std::move(value);
  Save([this](Engine::BinaryWriter& writer) { Write(writer); });
  Engine::Log::Info("AnonymousUserIDForDevice " + anonymousUserIDForDevice);
  // Carries no argument, so a listener that needs the identifier reads it from the asset.
  AnonymousUserIDChange.Invoke();
}

void UserData::Write(Engine::BinaryWriter& writer) const {
  writer.WriteInt32(policyAgree);
  writer.WriteString(referralUserID);
  writer.WriteString(anonymousUserIDForDevice);
}

}  // namespace Vessik::Core
