#pragma once
// A scene named by its path in the scene table. A reference with an empty or
// white-space path is missing.
#include <string>

namespace Vessik::Levels {

struct SceneReference {
  std::string scenePath;

  const std::string& ScenePath() const { return scenePath; }
  bool IsMissing() const;
  // One of the loaded scenes has this path.
  bool IsAlreadyLoaded() const;
  // The table's index of this path, or -1.
  int GetBuildIndex() const;

  bool operator==(const SceneReference&) const = default;
};

}  // namespace Vessik::Levels
