/*
 * Stores each value before raising its event, so a listener that reads it back gets the new one.
 */
#include "level/TestCustomGameVariables.h"

namespace Vessik::Levels {

void TestCustomGameVariables::SetTime(std::int32_t value) {
  time = value;
  TimeChanged.Invoke();
}

void TestCustomGameVariables::SetToyCount(std::int32_t value) {
  toyCount = value;
  ToyCountChanged.Invoke();
}

}  // namespace Vessik::Levels
