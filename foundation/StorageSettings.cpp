/*
 * Binds the two storage keys to their authored field names.
 */
#include "foundation/StorageSettings.h"

namespace Vessik::Core {

void StorageSettings::ReadFields(Engine::AssetFields& fields) { fields("password", password)("fcTag", fcTag); }

}  // namespace Vessik::Core
