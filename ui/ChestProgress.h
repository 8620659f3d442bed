#pragma once
// What the chest screens read of a chest: whether it may be opened, and its
// progress as "amount/target". A target of 0 or less is damaged (a chest
// that would open forever): such a chest is never full, and a warning names
// it and `where` it was read.
#include <string>
#include <string_view>

#include "economy/Chest.h"

namespace Vessik::UI {

bool IsChestFull(const Economy::Chest& chest, std::string_view where);
std::string ChestProgressText(const Economy::Chest& chest);

}  // namespace Vessik::UI
