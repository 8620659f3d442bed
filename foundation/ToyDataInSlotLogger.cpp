/*
 * Keeps the announced count in memory only: 7 announced over 5 records reloads as 5.
 */
#include "foundation/ToyDataInSlotLogger.h"

namespace Vessik::Data {

void ToyDataInSlotLogger::SaveObjectListCount(std::int32_t count) {
  _count = count;
  SaveData();
}

}  // namespace Vessik::Data
