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
std::vector<BundleTimeData> ListFrom(const std::string& text) {
  std::vector<BundleTimeData> list;
  for (const auto& item : json::parse(text).at("bundleTimeDatas")) {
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
    } catch (const json::exception& bad) {
      Engine::Log::Warning("{}: the stored offer starts do not read ({}); every offer starts anew", Name(), bad.what());
      bundleTimeDatas.clear();
    }
  });
}

void BundleLimitedTimeData::AddNewBundle(const ProductData& product) {
  auto same = [&](const BundleTimeData& data) { return data.productID == product.productID; };
  if (std::any_of(bundleTimeDatas.begin(), bundleTimeDatas.end(), same)) return;
  bundleTimeDatas.push_back(
      {product.productID, product.duration, Engine::BinaryWriter::ToBinary(Engine::Clock::NowUtc())});
  SaveList();
}

void BundleLimitedTimeData::RemoveBundle(const ProductData& product) {
  auto found = std::find_if(bundleTimeDatas.begin(), bundleTimeDatas.end(),
                            [&](const BundleTimeData& data) { return data.productID == product.productID; });
  if (found == bundleTimeDatas.end()) return;
  bundleTimeDatas.erase(found);
  SaveList();
}

Engine::DateTime BundleLimitedTimeData::GetBundleLastSavedTime(const std::string& productID) const {
  for (const auto& data : bundleTimeDatas) {
    if (data.productID == productID) return Engine::BinaryReader::FromBinary(data.lastSavedTime);
  }
  return Engine::DateTime::MinValue();
}

std::int64_t BundleLimitedTimeData::SecondsSinceStart(const std::string& productID) const {
  return static_cast<std::int64_t>((Engine::Clock::NowUtc() - GetBundleLastSavedTime(productID)).TotalSeconds());
}

void BundleLimitedTimeData::SaveList() {
  json list = json::array();
  for (const auto& data : bundleTimeDatas) {
    list.push_back({{"productID", data.productID}, {"remainingTime", data.remainingTime}, {"lastSavedTime", data.lastSavedTime}});
  }
  _bundleTimeDataListJson = json{{"bundleTimeDatas", list}}.dump();
  Save([this](Engine::BinaryWriter& writer) { writer.WriteString(_bundleTimeDataListJson); });
}

}  // namespace Vessik::IAP
