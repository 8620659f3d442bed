/*
 * A thin front to the preference store: each call goes straight to it, so nothing is cached here.
 */
#include "foundation/PreferenceHelper.h"

#include "platform/engine/Clock.h"
#include "platform/storage/BinaryWriter.h"
#include "platform/storage/PreferenceStore.h"

namespace Vessik::Core {

using Engine::PreferenceStore;

namespace {
// Serves both the stored time and the fallback, so callers meet one text format.
std::string LocalNowText() { return std::to_string(Engine::BinaryWriter::ToBinary(Engine::Clock::Now())); }
}  // namespace

PreferenceHelper& PreferenceHelper::Instance() {
  static PreferenceHelper instance;  // holds nothing: the store keeps the values
  return instance;
}

std::string PreferenceHelper::GetExitTimeFromGame() const {
  // The fallback is not stored, so until an exit time is set each call gives the time of that
  // call.
  return PreferenceStore::Current().GetString(ExitTimeKey, LocalNowText());
}

void PreferenceHelper::SetExitTimeFromGame() { PreferenceStore::Current().SetString(ExitTimeKey, LocalNowText()); }

void PreferenceHelper::SetPlayedAnyGame() { PreferenceStore::Current().SetInt(PlayedAnyGameKey, 1); }

// A missing key reads as 0 and so as false.
bool PreferenceHelper::IsPlayedAnyGame() const { return PreferenceStore::Current().GetInt(PlayedAnyGameKey, 0) == 1; }

void PreferenceHelper::ClearAll() { PreferenceStore::Current().DeleteAll(); }

}  // namespace Vessik::Core
