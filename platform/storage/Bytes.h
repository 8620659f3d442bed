#pragma once
#include <cstdint>
#include <vector>

namespace Vessik::Engine {

using Bytes = std::vector<std::uint8_t>;

}  // namespace Vessik::Engine
