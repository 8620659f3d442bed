#pragma once
// In-place shuffles drawn from the game's random source: for each i, element
// i swaps with one drawn uniformly from [i, n), itself included.
#include <utility>
#include <vector>

#include "platform/engine/Random.h"

namespace Vessik::Core {

struct ArrayExtensions {
  template <typename Range>
  static Range& ShuffleArray(Range& items) {
    const int count = static_cast<int>(std::size(items));
    for (int i = 0; i < count; ++i) {
      int j = Engine::Random::RangeExclusive(i, count);
      std::swap(items[i], items[j]);
    }
    return items;
  }
  template <typename T>
  static std::vector<T>& ShuffleList(std::vector<T>& list) {
    return ShuffleArray(list);
  }
};

}  // namespace Vessik::Core
