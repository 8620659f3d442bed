/*
 * Keeps the offer starts in a list in memory and mirrors it to storage as one JSON string inside a
 * binary payload. Enabling fills the list from that string. Each add or removal that changes the
 * list rebuilds the whole string and saves it, while lookups scan the list by store id.
 */
#include "economy/BundleLimitedTimeData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/storage/BinaryReader.h"
#include "platform/storage/BinaryWriter.h"

namespace Vessik::IAP {

using json = nlohmann::ordered_json;

namespace {
// `at` and `get` throw on a missing key or wrong type, so one bad record rejects the whole text;
// the caller's list is assigned only after every record has read.
std::vector<BundleTimeData> ListFrom(const std::string& text) {
  std::vector<BundleTimeData> list;
  const json root = json::parse(text);
  for (const auto& item : root.at("bundleTimeDatas")) {
    list.push_back({item.at("productID").get<std::string>(), item.at("remainingTime").get<std::int32_t>(),
                    item.at("lastSavedTime").get<std::int64_t>()});
  }
  return list;
}
}  // namespace

void BundleLimitedTimeData::OnEnabled() {
  bundleTimeDatas.clear();
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
    Engine::Log::Info("Loading...");
    _bundleTimeDataListJson = reader.ReadString();
    try {
      bundleTimeDatas = ListFrom(_bundleTimeDataListJson);
    } catch (const std::exception& failure) {
      Engine::Log::Warning("{}: the offer starts do not read ({}); every offer starts anew", Name(), failure.what());
      bundleTimeDatas.clear();
    }
  });
}

void BundleLimitedTimeData::AddNewBundle(const ProductData& product) {
  auto has = [&](const BundleTimeData& data) { return data.productID == product.productID; };
  // An existing record keeps its start, so restarting an offer takes RemoveBundle first, then
  // this.
  if (std::any_of(bundleTimeDatas.begin(), bundleTimeDatas.end(), has)) return;
  bundleTimeDatas.push_back(
      {product.productID, product.duration, Engine::BinaryWriter::ToBinary(Engine::Clock::NowUtc())});
  StoreList();
}

void BundleLimitedTimeData::RemoveBundle(const ProductData& product) {
  auto found = std::find_if(bundleTimeDatas.begin(), bundleTimeDatas.end(),
                            [&](const BundleTimeData& data) { return data.productID == product.productID; });
  if (found == bundleTimeDatas.end()) return;
  bundleTimeDatas.erase(found);
  StoreList();
}

Engine::DateTime BundleLimitedTimeData::GetBundleLastSavedTime(const std::string& productID) const {
  for (const auto& data : bundleTimeDatas) {
    if (data.productID == productID) return Engine::BinaryReader::FromBinary(data.lastSavedTime);
  }
  // Subtracting this date from now gives a span of many centuries, so an unrecorded offer looks
  // long expired rather than new.
  return Engine::DateTime::MinValue();
}

void BundleLimitedTimeData::StoreList() {
  json items = json::array();
  for (const auto& data : bundleTimeDatas) {
    items.push_back({{"productID", data.productID}, {"remainingTime", data.remainingTime}, {"lastSavedTime", data.lastSavedTime}});
  }
  // Built before Save, because the writer callback reads this member.
  _bundleTimeDataListJson = json{{"bundleTimeDatas", items}}.dump();
  Save([this](Engine::BinaryWriter& writer) { writer.WriteString(_bundleTimeDataListJson); });
}

}  // namespace Vessik::IAP
