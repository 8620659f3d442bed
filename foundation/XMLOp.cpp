/*
 * Holds the file access and error logging that the XML templates share, so they need not be
 * repeated for each record type.
 */
#include "foundation/XMLOp.h"

#include "platform/engine/Log.h"

namespace Vessik::Core {

bool XMLOp::Saved(const pugi::xml_document& document, const std::filesystem::path& path) {
  if (document.save_file(path.c_str())) return true;
  Engine::Log::Error("Can not write the XML file {}", path.string());
  return false;
}

std::string XMLOp::Loaded(pugi::xml_document& document, const std::filesystem::path& path) {
  auto result = document.load_file(path.c_str());
  // An empty string means success: Deserialize goes on to the root element only then.
  return result ? std::string() : std::string(result.description());
}

void XMLOp::Reject(const std::filesystem::path& path, const std::string& problem) {
  Engine::Log::Error("Can not read the XML file {}: {}", path.string(), problem);
}

}  // namespace Vessik::Core
