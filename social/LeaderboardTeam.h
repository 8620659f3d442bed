#pragma once
// The records a server board would fill. This game has no such board: no
// code makes them, and they carry no data.
#include <string>

namespace Vessik::LeaderBoard {

struct User {
  std::string userId;
};

struct Team {
  void Log() const {}
};

struct TeamUser {};

}  // namespace Vessik::LeaderBoard
