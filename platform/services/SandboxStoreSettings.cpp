/*
 * Reads the authored answers of the sandbox store field by field, checking each choice, time and
 * price before it replaces a default. A bad value is reported through AssetFields and reading goes
 * on, so one pass can report several mistakes.
 */
#include "platform/services/SandboxStoreSettings.h"

#include <fmt/format.h>

namespace Vessik::Engine::Services {

namespace {
void ReadAtLeastZero(AssetFields& fields, const char* key, double& field) {
  double value = field;
  fields(key, value);
  // Written as `>= 0` so that NaN is refused too. With -1 for approvalSeconds, the error is
  // reported and the field stays at 10.
  if (value >= 0) {
    field = value;
  } else {
    fields.ReportBadValue(key, fmt::format("is {}, not 0 or more", value));
  }
}

void ReadPrices(AssetFields& fields, std::map<std::string, double>& prices) {
  // Starts as an empty object, so an asset without prices passes the check below and adds nothing.
  nlohmann::json authored = nlohmann::json::object();
  fields("prices", authored);
  if (!authored.is_object()) {
    fields.ReportBadValue("prices", "is not an object of store ids and prices");
    return;
  }
  for (const auto& [id, price] : authored.items()) {
    // The type is tested first because get<double> throws on a text. A bad entry is reported under
    // its own id and skipped while the others are kept; its product then costs defaultPrice.
    if (price.is_number() && price.get<double>() >= 0) {
      prices[id] = price.get<double>();
    } else {
      fields.ReportBadValue("prices." + id, fmt::format("is {}, not a price of 0 or more", price.dump()));
    }
  }
}
}  // namespace

void SandboxStoreSettings::ReadFields(AssetFields& fields) {
  std::string initializationText;
  std::string purchaseText;
  fields("initialization", initializationText)("purchase", purchaseText);
  // The match is exact, so "Slow" is reported as a bad value. An empty text counts as not authored
  // and leaves the default without an error.
  if (initializationText == "succeed") {
    initialization = Initialization::Succeed;
  } else if (initializationText == "fail") {
    initialization = Initialization::Fail;
  } else if (initializationText == "slow") {
    initialization = Initialization::Slow;
  } else if (!initializationText.empty()) {
    fields.ReportBadValue("initialization", fmt::format("is \"{}\", not succeed, fail or slow", initializationText));
  }
  if (purchaseText == "succeed") {
    purchase = Purchase::Succeed;
  } else if (purchaseText == "cancel") {
    purchase = Purchase::Cancel;
  } else if (purchaseText == "fail") {
    purchase = Purchase::Fail;
  } else if (purchaseText == "late") {
    purchase = Purchase::Late;
  } else if (!purchaseText.empty()) {
    fields.ReportBadValue("purchase", fmt::format("is \"{}\", not succeed, cancel, fail or late", purchaseText));
  }
  ReadAtLeastZero(fields, "initializationSeconds", initializationSeconds);
  ReadAtLeastZero(fields, "purchaseSeconds", purchaseSeconds);
  ReadAtLeastZero(fields, "approvalSeconds", approvalSeconds);
  ReadAtLeastZero(fields, "defaultPrice", defaultPrice);
  fields("ownedAtInitialization", ownedAtInitialization)("currencyCode", currencyCode);
  ReadPrices(fields, prices);
}

}  // namespace Vessik::Engine::Services
