#pragma once
// A scaffold of a record tree, run when it starts; nothing reads the result.
// It builds a root "level_0" and three further levels of 3, 9 and 27
// records ("level_<level>_<index>"): every record of a level has the whole
// next level as its children, whose parent is the first record of the level
// above. It then lists 27 records of the third level, three of each (record
// i / 3 for each index i of the last level), and five times takes the list's
// first name, removes every record of that name and adds the removed
// record's parent.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace Vessik::Toys {

struct Item {
  int level = 0;
  std::string name;
  std::vector<std::shared_ptr<Item>> childList;
  Item* parent = nullptr;  // owned by the level above

  const std::vector<std::shared_ptr<Item>>& GetChild() const { return childList; }
};

class ToySpawnerTest : public Engine::Component {
 public:
  static constexpr int Levels = 3;         // below the root
  static constexpr int Removals = 5;

  void OnStart() override;

  void CreateToyList();
  void CreateToyChildRecursively(int index, std::vector<std::shared_ptr<Item>>& parentList, Item* parent);
  void SpawnToys();
  const std::vector<std::shared_ptr<Item>>* GetChildRecursively(const Item& root, int stage) const;
  void RemoveObjectByDifficulty(int difficulty);

  std::vector<std::shared_ptr<Item>> toys;
  std::vector<std::shared_ptr<Item>> spawnedToyList;
};

}  // namespace Vessik::Toys
