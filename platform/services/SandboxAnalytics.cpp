#include "platform/services/SandboxAnalytics.h"

#include "platform/crypto/Digest.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/StorageError.h"

namespace Vessik::Engine::Services {

namespace {
std::string Sha256Hex(std::string_view text) { return Digest::ToHex(Digest::Sha256(text)); }
}  // namespace

SandboxAnalytics::SandboxAnalytics(Game& game) {
  if (!game.Options().dataFolder.empty()) path = game.Options().dataFolder / FileName;
}

void SandboxAnalytics::Initialize() { Append(nlohmann::json{{"event", "initialize"}}); }

void SandboxAnalytics::NewDesignEvent(std::string_view eventName, std::optional<float> value) {
  nlohmann::json line{{"event", "design"}, {"name", eventName}};
  if (value) line["value"] = *value;
  Append(line);
}

void SandboxAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view progression) {
  Append(nlohmann::json{{"event", "progression"}, {"status", ToString(status)}, {"progression", progression}});
}

void SandboxAnalytics::NewBusinessEvent(const BusinessEvent& event) {
  Append(nlohmann::json{{"event", "business"},
                        {"currency", event.currency},
                        {"amount", event.amount},
                        {"itemType", event.itemType},
                        {"itemId", event.itemId},
                        {"cartType", event.cartType},
                        {"receiptSha256", Sha256Hex(event.receipt)},
                        {"signatureSha256", Sha256Hex(event.signature)}});
}

void SandboxAnalytics::AdRevenue(const AdImpression& impression) {
  Append(nlohmann::json{{"event", "adRevenue"},
                        {"adNetwork", impression.adNetwork},
                        {"adUnitId", impression.adUnitId},
                        {"adFormat", impression.adFormat},
                        {"placement", impression.placement},
                        {"revenue", impression.revenue}});
}

void SandboxAnalytics::Append(const nlohmann::json& line) {
  if (path.empty()) return;
  nlohmann::json stamped{{"time", Clock::NowUtc().ToIsoString()}};
  stamped.update(line);
  std::string text;
  try {
    text = stamped.dump();
  } catch (const nlohmann::json::type_error&) {
    // Text that is not UTF-8 must not reach the game as a failure.
    text = stamped.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Log::Warning("An analytics {} event holds text that is not valid UTF-8; its bad bytes are written as U+FFFD",
                 line.value("event", ""));
  }
  text += '\n';
  try {
    FileStorage::Append(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  } catch (const StorageError& failure) {
    if (!writeFailed) Log::Warning("Analytics events are not kept: {}", failure.what());
    writeFailed = true;
  }
}

}  // namespace Vessik::Engine::Services
