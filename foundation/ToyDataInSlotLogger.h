#pragma once
// The toys standing on the rack of a saved unfinished level, in the order
// they were added (the saver adds them by kind, not in rack order), with the
// rack size the saver announced. Same payload as ToyDataLogger.
#include <cstdint>

#include "foundation/ToyDataLogger.h"

namespace Vessik::Data {

class ToyDataInSlotLogger : public ToyDataLogger {
 public:
  // Keeps the rack size announced by the saver and saves the list as it stands.
  void SaveObjectListCount(std::int32_t count);
  // The last announced rack size; after a load, the number of records read.
  std::int32_t Count() const { return _count; }

 protected:
  void OnRecordsRead(std::int32_t count) override { _count = count; }

 private:
  std::int32_t _count = 0;
};

}  // namespace Vessik::Data
