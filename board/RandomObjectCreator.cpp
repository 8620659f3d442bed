/*
 * Drafts level lists from the kinds in fastFood: Init gathers their names, draws a set for each
 * entry of toysCount and builds one text, which it logs and returns. levelStart advances with each
 * entry written, so a second call on the same object continues the numbering.
 */
#include "board/RandomObjectCreator.h"

#include <algorithm>
#include <set>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Toys {

namespace {
std::string Quoted(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "\"" : ",\"") + name + "\"";
  return text;
}
}  // namespace

std::string RandomObjectCreator::Init() {
  std::vector<std::string> names;
  for (const auto& kind : fastFood) {
    if (kind) names.push_back(kind->Name());
  }
  std::set<std::string> distinct(names.begin(), names.end());
  std::string text = "{\n";
  for (std::size_t entry = 0; entry < toysCount.size(); ++entry) {
    // A negative count is treated as 0 and gives an empty list.
    auto wanted = static_cast<std::size_t>(std::max(toysCount[entry], 0));
    if (wanted > distinct.size()) {
      Engine::Log::Error("toysCount[{}] asks for {} different kinds but {} holds {}: it is written with those",
                         entry, toysCount[entry], Owner().Name(), distinct.size());
      // The cap also covers an empty fastFood: wanted becomes 0, so the draw below never indexes
      // the empty names.
      wanted = distinct.size();
    }
    // Drawing anew until a name not yet drawn comes up ends: there are enough names.
    std::set<std::string> drawn;
    while (drawn.size() < wanted) drawn.insert(names[Engine::Random::RangeExclusive(0, static_cast<int>(names.size()))]);
    if (entry > 0) text += "},{\n";
    text += "\"level\":" + std::to_string(levelStart++) + ",\"objectList\":[" +
            Quoted({drawn.begin(), drawn.end()}) + "],\"time\":";
  }
  if (!toysCount.empty()) text += "}";
  Engine::Log::Info("{}", text);
  return text;
}

}  // namespace Vessik::Toys
