/*
 * Compares a chest's amount with its target and formats both for display, reading the chest
 * without changing it.
 */
#include "ui/ChestProgress.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace Vessik::UI {

bool IsChestFull(const Economy::Chest& chest, std::string_view where) {
  // This check comes first: an amount of 0 against a target of 0 would pass the comparison below
  // as full.
  if (chest.Target() <= 0) {
    Engine::Log::Warning("{}: the chest {} has a target of {}; it can not be opened until its target is above 0", where,
                         chest.Name(), chest.Target());
    return false;
  }
  return chest.Amount() >= chest.Target();
}

std::string ChestProgressText(const Economy::Chest& chest) { return fmt::format("{}/{}", chest.Amount(), chest.Target()); }

}  // namespace Vessik::UI
