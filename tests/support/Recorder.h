#pragma once
// A component that writes every lifecycle hook it hears into a shared journal,
// so a test can pin down the order in which the engine calls them.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Vessik::Testing {

using Journal = std::vector<std::string>;

class Recorder : public Engine::Component {
 public:
  explicit Recorder(std::shared_ptr<Journal> journal, std::string label = {})
      : journal(std::move(journal)), label(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Note(const std::string& what) { journal->push_back((label.empty() ? gameObject().name() : label) + "." + what); }

  std::shared_ptr<Journal> journal;
  std::string label;
};

}  // namespace Vessik::Testing
