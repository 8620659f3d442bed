#pragma once
// On the root of a merged toy: counts the toy's pieces (its mesh renderers
// and those below it, counted when it wakes) and destroys the toy once the
// count reaches 0. A toy without meshes goes as soon as it starts.
// OnDestroyAction runs when the checker is destroyed.
#include <functional>

#include "platform/engine/Component.h"

namespace Vessik::Toys {

class ChildExistenceChecker : public Engine::Component {
 public:
  void OnWake() override;
  void OnStart() override;
  void OnDestroyed() override;

  int PiecedChildCount() const { return _piecedChildCount; }
  // 0 or less destroys the toy's object.
  void SetPiecedChildCount(int value);

  std::function<void()> OnDestroyAction;  // set by whoever made the toy

 private:
  int _piecedChildCount = 0;
};

}  // namespace Vessik::Toys
