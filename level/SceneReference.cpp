/*
 * Compares a stored path with the running game's scene table; a blank path is answered without
 * asking the table.
 */
#include "level/SceneReference.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Game.h"

namespace Vessik::Levels {

bool SceneReference::IsMissing() const {
  // isspace on a negative char is undefined, hence the unsigned parameter.
  return std::all_of(scenePath.begin(), scenePath.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool SceneReference::IsAlreadyLoaded() const {
  return !IsMissing() && Engine::Game::Current().Scenes().FindByPath(scenePath) != nullptr;
}

int SceneReference::GetBuildIndex() const {
  return IsMissing() ? -1 : Engine::Game::Current().Scenes().IndexOf(scenePath);
}

}  // namespace Vessik::Levels
