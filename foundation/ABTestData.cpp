/*
 * Restores the variant when enabled and, at each assignment, saves it and hands it to analytics.
 * The flag is stored beside the variant, so a restart does not make a later assignment look like
 * the first.
 */
#include "foundation/ABTestData.h"

#include <string>

#include "foundation/analytics/EventSender.h"

namespace Vessik::Core {

void ABTestData::ReadFields(Engine::AssetFields& fields) {
  fields("userVariant", userVariant)("isSetUserVariant", isSetUserVariant);
}

void ABTestData::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
    userVariant = static_cast<Enums::UserVariant>(reader.ReadInt32());
    isSetUserVariant = reader.ReadBoolean();
  });
}

void ABTestData::SetUserVariant(Enums::UserVariant value) {
  userVariant = value;
  std::string name(Enums::ToString(value));
  // Must come before the flag is set below, or this event would never be sent.
  if (!isSetUserVariant) Analytics::EventSender::SendEvent(name, name, "count", 1, true);
  isSetUserVariant = true;
  Save([this](Engine::BinaryWriter& writer) {
    writer.WriteInt32(static_cast<std::int32_t>(userVariant));
    writer.WriteBoolean(isSetUserVariant);
  });
  Engine::Log::Info("UserVariant " + name);
  Analytics::EventSender::SetUserVariant(value);
}

}  // namespace Vessik::Core
