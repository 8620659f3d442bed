#pragma once
// On each piece of a merged toy (tagged "ToyPart"): the piece counts itself
// off its toy's ChildExistenceChecker once, when it breaks off (CountOff,
// called before it is unparented) or when it is destroyed, whichever comes first.
#include "board/ChildExistenceChecker.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Toys {

class ToyPart : public Engine::Component {
 public:
  void OnStart() override;
  void OnDestroyed() override;

  void CountOff();
  bool IsEffected() const { return _isEffected; }

 private:
  void FindChecker();

  Engine::ObjectRef<ChildExistenceChecker> _parentChecker;  // on the piece or above it
  bool _checkerSought = false;
  bool _isEffected = false;  // counted off
};

}  // namespace Vessik::Toys
