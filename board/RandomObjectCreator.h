#pragma once
// Writes an authoring draft of level lists: Init (run by hand) logs a text
// that begins with "{" and a line break; for each entry n of toysCount a
// level numbered from levelStart with n different kind names drawn at random
// from fastFood, sorted and quoted, and an empty time; entries are joined by
// "},{" and a line break, and the last closes with "}". An entry above the
// number of different names is an error naming it, and is written with the
// names there are.
#include <cstdint>
#include <string>
#include <vector>

#include "board/ToyMetadata.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Toys {

class RandomObjectCreator : public Engine::Component {
 public:
  // Returns the text it logs.
  std::string Init();

  std::vector<Engine::ObjectRef<ToyMetadata>> fastFood;
  std::vector<std::int32_t> toysCount;  // one entry per level
  std::int32_t levelStart = 1;          // the first level number
};

}  // namespace Vessik::Toys
