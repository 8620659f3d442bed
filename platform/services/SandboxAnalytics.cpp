/*
 * Turns game analytics calls into JSON lines in a local file. Each event method builds one object
 * whose "event" member names its kind and hands it to Append, the single place that touches the
 * file and handles its failures. The path is fixed at construction; while it is empty, Append
 * returns before doing anything.
 */
#include "platform/services/SandboxAnalytics.h"

#include "platform/crypto/Digest.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/services/JsonLines.h"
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
  // The key is left out when no value was given, so a value of 0 stays distinct from none. The
  // float is widened to double, so 0.1f is written as about 0.10000000149.
  if (value) line["value"] = *value;
  Append(line);
}

void SandboxAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view progression) {
  Append(nlohmann::json{{"event", "progression"}, {"status", ToString(status)}, {"progression", progression}});
}

void SandboxAnalytics::NewBusinessEvent(const BusinessEvent& event) {
  // Equal receipts give equal digests, so lines about the same purchase can still be matched
  // without the receipt text.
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
  try {
    AppendJsonLine(path, line, "An analytics " + line.value("event", std::string()) + " event");
  } catch (const StorageError& failure) {
    // The flag silences repeated warnings but does not stop the attempts: a later event is still
    // tried and is kept if the file has become writable.
    if (!writeFailed) Log::Warning("Analytics events are not kept: {}", failure.what());
    writeFailed = true;
  }
}

}  // namespace Vessik::Engine::Services
