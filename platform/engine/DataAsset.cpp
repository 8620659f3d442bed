/*
 * Handles the parts of authored-field reading that depend on no field type; a problem found here
 * is logged and the game carries on.
 */
#include "platform/engine/DataAsset.h"

namespace Vessik::Engine {

void AssetFields::ReportUnknownKeys() const {
  for (const auto& [key, value] : values.items()) {
    if (key != "type" && !read.contains(key)) Log::Warning("Asset {}: '{}{}' is not a field of its type", assetName, path, key);
  }
}

void AssetFields::ReadTemplate(const nlohmann::json& value, TemplateRef& field) const {
  // A value that is not a string throws here, and operator() catches it and reports the field.
  std::string name = value.is_null() ? std::string() : value.get<std::string>();
  if (!name.empty() && !TemplateRef::IsDefined(name)) Log::Error("Asset {}: no template named '{}' is defined", assetName, name);
  field = TemplateRef(std::move(name));
}

void AssetFields::Report(std::string_view key, const std::string& where, std::string_view why) const {
  Log::Error("Asset {} ({}): field '{}' {}; it keeps its default", assetName, source.FileOf(key), where, why);
}

}  // namespace Vessik::Engine
