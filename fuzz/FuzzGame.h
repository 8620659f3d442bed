#pragma once
// What the fuzzing harnesses share: one headless game of the shipped assets
// for a whole fuzzing run, on a data folder of its own, with its log lines
// dropped (a reader refusing bad bytes logs on every run).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/engine/Game.h"

namespace Vessik::Fuzz {

// Made on first use; the current game from then on.
Engine::Game& SharedGame();

// A fresh folder under the system's temporary folder, for one fuzzing process.
std::filesystem::path ScratchFolder(std::string_view name);

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The input split at its first byte: that byte picks one of `count` choices,
// the rest is the content.
struct Choice {
  std::size_t index;
  std::span<const std::uint8_t> rest;
};
Choice Choose(const std::uint8_t* data, std::size_t size, std::size_t count);

}  // namespace Vessik::Fuzz
