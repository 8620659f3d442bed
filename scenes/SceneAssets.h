#pragma once
// The running game's data asset of a name, for the scene builders; a missing
// one is the asset database's error.
#include <string_view>

#include "platform/engine/Game.h"

namespace Vessik::Scenes {

template <typename T>
T& Asset(std::string_view name) {
  return Engine::Game::Current().Assets().Get<T>(name);
}

}  // namespace Vessik::Scenes
