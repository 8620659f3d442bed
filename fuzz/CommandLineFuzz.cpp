// The command line: arguments separated by zero bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments(size > 0 ? 1 : 0);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      arguments.emplace_back();
    } else {
      arguments.back() += static_cast<char>(data[i]);
    }
  }
  auto parsed = Vessik::App::ParseCommandLine(arguments);
  if (!parsed.options && parsed.error.empty()) __builtin_trap();  // a refusal always says why
  return 0;
}
