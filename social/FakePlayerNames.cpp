/*
 * Looks up the shared name table among the running game's assets and reads its rows.
 */
#include "social/FakePlayerNames.h"

#include "platform/engine/AssetDatabase.h"
#include "platform/engine/Game.h"

namespace Vessik::LeaderBoard {

const FakePlayerNames* FakePlayerNames::Current() {
  if (!Engine::Game::HasCurrent()) return nullptr;
  return Engine::Game::Current().Assets().Find<FakePlayerNames>(AssetName);
}

const std::vector<std::string>& FakePlayerNames::Row(int number) const {
  // Static, because the returned reference has to stay valid after the call.
  static const std::vector<std::string> none;
  if (number < 1 || number > static_cast<int>(rows.size())) return none;
  return rows[number - 1];
}

}  // namespace Vessik::LeaderBoard
