#include "board/ToyPart.h"

#include "platform/engine/SceneObject.h"

namespace Vessik::Toys {

void ToyPart::OnStart() { FindChecker(); }

void ToyPart::OnDestroyed() { CountOff(); }

// A piece may break off before it starts, so the checker is also sought then.
void ToyPart::FindChecker() {
  if (_checkerSought) return;
  _checkerSought = true;
  _parentChecker = Owner().FindInParents<ChildExistenceChecker>();
}

void ToyPart::CountOff() {
  if (_isEffected) return;
  FindChecker();
  _isEffected = true;
  if (_parentChecker) _parentChecker->SetPiecedChildCount(_parentChecker->PiecedChildCount() - 1);
}

}  // namespace Vessik::Toys
