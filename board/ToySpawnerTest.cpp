/*
 * Builds levels of linked records, fills a working list from one of them and then repeatedly
 * replaces the front record of that list by its parent. The root in `toys` owns the levels below
 * it through shared child lists, while `parent` is a plain pointer upwards, so the root must stay
 * in `toys` while parents are followed.
 */
#include "board/ToySpawnerTest.h"

#include <algorithm>

namespace Vessik::Toys {

void ToySpawnerTest::OnStart() {
  CreateToyList();
  SpawnToys();
  for (int i = 0; i < Removals; ++i) RemoveObjectByDifficulty(i);
}

void ToySpawnerTest::CreateToyList() {
  toys.clear();
  auto root = std::make_shared<Item>(Item{0, "level_0", {}, nullptr});
  toys.push_back(root);
  std::vector<std::shared_ptr<Item>> level{root};
  CreateToyChildRecursively(1, level, root.get());
}

// Makes level `index` (3^index records) as the children of every record of
// `parentList`, then the level below it.
void ToySpawnerTest::CreateToyChildRecursively(int index, std::vector<std::shared_ptr<Item>>& parentList,
                                               Item* parent) {
  if (index > Levels) return;
  int count = 1;
  for (int i = 0; i < index; ++i) count *= 3;
  std::vector<std::shared_ptr<Item>> level;
  for (int i = 0; i < count; ++i) {
    level.push_back(std::make_shared<Item>(
        Item{index, "level_" + std::to_string(index) + "_" + std::to_string(i), {}, parent}));
  }
  // All records of a level share one full child list, and each child's parent is the first record
  // of the level above, whichever record it was reached through.
  for (auto& record : parentList) record->childList = level;
  CreateToyChildRecursively(index + 1, level, level.front().get());
}

void ToySpawnerTest::SpawnToys() {
  spawnedToyList.clear();
  if (toys.empty()) return;
  const auto* third = GetChildRecursively(*toys.front(), 2);
  if (!third || third->empty() || third->front()->childList.empty()) return;
  auto lastCount = static_cast<int>(third->front()->childList.size());
  // Each record of level 2 enters three times: with 27 records in the level below, i runs from 0
  // to 26 and i / 3 from 0 to 8.
  for (int i = 0; i < lastCount; ++i) spawnedToyList.push_back((*third)[std::min<std::size_t>(i / 3, third->size() - 1)]);
}

// The records `stage` steps down from the root, along the first children.
const std::vector<std::shared_ptr<Item>>* ToySpawnerTest::GetChildRecursively(const Item& root, int stage) const {
  const auto* list = &root.childList;
  for (int i = 1; i < stage && !list->empty(); ++i) list = &list->front()->childList;
  return list->empty() ? nullptr : list;
}

void ToySpawnerTest::RemoveObjectByDifficulty(int difficulty) {
  if (spawnedToyList.empty()) return;
  // This copy of the pointer keeps the name alive while every entry that bears it is erased.
  auto removed = spawnedToyList.front();
  std::erase_if(spawnedToyList, [&](const auto& record) { return record->name == removed->name; });
  if (removed->parent) {
    // The parent is found among the records that own it: the level above.
    const auto* above = removed->parent->parent ? &removed->parent->parent->childList : &toys;
    auto found = std::find_if(above->begin(), above->end(), [&](const auto& r) { return r.get() == removed->parent; });
    // The parent joins the back once, so three entries of level_2_0 give way to one level_1_0.
    if (found != above->end()) spawnedToyList.push_back(*found);
  }
}

}  // namespace Vessik::Toys
