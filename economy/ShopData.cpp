/*
 * Turns the catalogue's JSON text into ProductData records and keeps both the text and the
 * records. ReadFields sets the text, and OnEnabled, Init and SetProductDataJson all decode it
 * through DecodeProductData. The helpers throw on a bad field, and the decode catches that, logs
 * it and reports failure through its result and isLoadedProductData. Readers should look at that
 * flag before relying on the product list.
 */
#include "economy/ShopData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "economy/GoldIconList.h"
#include "platform/engine/Log.h"

namespace Vessik::IAP {

using json = nlohmann::json;

namespace {
// Thrown with the product's place and the field at fault.
struct BadProduct : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An absent key gives the fallback, while a key that is present with the wrong kind of value, null
// included for text and numbers, throws BadProduct. The place in `where` goes into the message.
template <typename T>
T FieldOf(const json& item, const char* key, const std::string& where, T fallback = {}) {
  auto found = item.find(key);
  if (found == item.end()) return fallback;
  try {
    return found->get<T>();
  } catch (const json::exception&) {
    throw BadProduct(where + ": field '" + key + "' is " + found->dump() + ", a value of the wrong kind");
  }
}

Reward RewardFrom(const json& item, const std::string& where) {
  Reward reward;
  reward.rewardType = FieldOf<std::string>(item, "rewardType", where);
  auto type = Enums::ParseRewardType(reward.rewardType);
  if (!type) throw BadProduct(where + ": field 'rewardType' is \"" + reward.rewardType + "\", not a reward type");
  reward.rType = *type;
  reward.amount = FieldOf<std::int32_t>(item, "amount", where);
  return reward;
}

ProductData ProductFrom(const json& item, std::size_t index) {
  ProductData product;
  // The title is read ahead of the object check because `where` quotes it; an item that is no
  // object gets an empty title.
  product.title = item.is_object() ? FieldOf<std::string>(item, "title", "") : "";
  // Index 2 with the title "Starter" gives: product 2 ("Starter"). Its first reward is then
  // reported as: product 2 ("Starter").rewards[0].
  const std::string where = "product " + std::to_string(index) + " (\"" + product.title + "\")";
  if (!item.is_object()) throw BadProduct(where + " is not an object");
  product.productID = FieldOf<std::string>(item, "productID", where);
  product.productType = FieldOf<std::string>(item, "productType", where);
  auto type = Enums::ParseProductType(product.productType);
  if (!type) throw BadProduct(where + ": field 'productType' is \"" + product.productType + "\", not a product type");
  product.pType = *type;
  // The explicit empty array makes a product without the key valid, with no rewards; the default
  // fallback would be a JSON null and fail the next check.
  const json rewards = FieldOf<json>(item, "rewards", where, json::array());
  if (!rewards.is_array()) throw BadProduct(where + ": field 'rewards' is not a list");
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    product.rewards.push_back(RewardFrom(rewards[i], where + ".rewards[" + std::to_string(i) + "]"));
  }
  product.outsideCardContent = FieldOf<std::string>(item, "outsideCardContent", where);
  product.insideCardContent = FieldOf<std::string>(item, "insideCardContent", where);
  product.duration = FieldOf<std::int32_t>(item, "duration", where);
  product.reachLevel = FieldOf<std::int32_t>(item, "reachLevel", where);
  product.price = FieldOf<std::string>(item, "price", where);
  return product;
}

// Writes the type names as they were read, not the enum values, and leaves out the reward image,
// which the decode derives again.
json ToJson(const ProductData& product) {
  json rewards = json::array();
  for (const auto& reward : product.rewards) rewards.push_back({{"rewardType", reward.rewardType}, {"amount", reward.amount}});
  return {{"title", product.title},
          {"productID", product.productID},
          {"productType", product.productType},
          {"rewards", rewards},
          {"outsideCardContent", product.outsideCardContent},
          {"insideCardContent", product.insideCardContent},
          {"duration", product.duration},
          {"reachLevel", product.reachLevel},
          {"price", product.price}};
}
}  // namespace

void ShopData::ReadFields(Engine::AssetFields& fields) {
  json catalogue;
  fields("productDataJson", catalogue);
  // Dumping a null would replace the text with the word null, so a null catalogue leaves the text
  // as it was.
  if (!catalogue.is_null()) _productDataJson = catalogue.dump();
  fields("goldIconList", goldIconList);
}

void ShopData::OnEnabled() {
  Engine::Log::Info("Start Init ShopData");
  isLoadedProductData = false;
  SetFilePaths();
  // Load is given the reader that decodes, so SetFilePaths comes first and the flag is already
  // cleared when it runs.
  Load([this](Engine::BinaryReader& reader) {
    reader.ReadString();  // the stored copy is never read back: the authored text wins
    DecodeProductData();
  });
}

void ShopData::Init() {
  DecodeProductData();
  SaveText();
}

// Products are collected in a local list and moved over only when all of them have decoded. After
// a failure productDatas therefore still holds the earlier list while the flag is false.
bool ShopData::DecodeProductData() {
  isLoadedProductData = false;
  std::vector<ProductData> decoded;
  try {
    const json root = json::parse(_productDataJson);
    const json& items = root.at("productDatas");
    if (!items.is_array()) throw BadProduct("'productDatas' is not a list");
    for (std::size_t i = 0; i < items.size(); ++i) decoded.push_back(ProductFrom(items[i], i));
  } catch (const std::exception& failure) {
    Engine::Log::Error("ShopData: the catalogue does not decode: {}", failure.what());
    return false;
  }
  for (auto& product : decoded) {
    // The icon follows the first gold reward alone: with gold rewards of 100 and 500, the 100 gets
    // an image and the 500 keeps an empty one.
    auto firstGold = std::find_if(product.rewards.begin(), product.rewards.end(),
                                  [](const Reward& reward) { return reward.rType == Enums::RewardType::Gold; });
    if (firstGold != product.rewards.end() && goldIconList) firstGold->image = goldIconList->GetGoldIcon(firstGold->amount);
  }
  productDatas = std::move(decoded);
  isLoadedProductData = true;
  return true;
}

// The pointer leads into productDatas and is valid only until the next successful decode replaces
// the list. If two products share an id, the first is returned.
const ProductData* ShopData::FindProduct(const std::string& storeId) const {
  for (const auto& product : productDatas) {
    if (product.productID == storeId) return &product;
  }
  return nullptr;
}

void ShopData::SetProductDataJson(const std::string& text) {
  // The new text replaces the old before it is decoded, so it is kept and saved even when the
  // decode fails.
  _productDataJson = text;
  Engine::Log::Info("ProductData: " + text);
  DecodeProductData();
  SaveText();
}

void ShopData::CreateJsonFromProductData() const {
  json items = json::array();
  for (const auto& product : productDatas) items.push_back(ToJson(product));
  Engine::Log::Info(json{{"productDatas", items}}.dump());
}

void ShopData::SaveText() {
  Save([this](Engine::BinaryWriter& writer) { writer.WriteString(_productDataJson); });
}

}  // namespace Vessik::IAP
