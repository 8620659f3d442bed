#pragma once
// A component that writes every lifecycle hook it hears into a shared journal,
// so a test can pin down the order in which the engine calls them.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Testing {

using Journal = std::vector<std::string>;

class Recorder : public Engine::Component {
 public:
  explicit Recorder(std::shared_ptr<Journal> journal, std::string label = {})
      : journal(std::move(journal)), label(std::move(label)) {}

  void OnWake() override { Note("OnWake"); }
  void OnEnabled() override { Note("OnEnabled"); }
  void OnStart() override { Note("OnStart"); }
  void OnPhysicsStep() override { Note("OnPhysicsStep"); }
  void OnFrame() override { Note("OnFrame"); }
  void OnLateFrame() override { Note("OnLateFrame"); }
  void OnDisabled() override { Note("OnDisabled"); }
  void OnDestroyed() override { Note("OnDestroyed"); }

  void Note(const std::string& what) { journal->push_back((label.empty() ? Owner().Name() : label) + "." + what); }

  std::shared_ptr<Journal> journal;
  std::string label;
};

}  // namespace Vessik::Testing
