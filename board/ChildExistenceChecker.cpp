#include "board/ChildExistenceChecker.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace Vessik::Toys {

// Counted at wake rather than at start: the shredder may break pieces off in
// the frame the toy is made, before it starts, and each counts itself off.
void ChildExistenceChecker::OnWake() {
  _piecedChildCount = static_cast<int>(Owner().FindAllInChildren<Engine::Render::MeshRenderer>(true).size());
}

void ChildExistenceChecker::OnStart() { SetPiecedChildCount(_piecedChildCount); }

void ChildExistenceChecker::OnDestroyed() {
  if (OnDestroyAction) OnDestroyAction();
}

void ChildExistenceChecker::SetPiecedChildCount(int value) {
  _piecedChildCount = value;
  if (_piecedChildCount <= 0) Engine::Destroy(Owner());
}

}  // namespace Vessik::Toys
