#pragma once
// Added by the spawner to every toy it makes: raises Destroyed with the
// toy's model reference and kind when the toy object is destroyed.
#include <string>

#include "platform/addressing/ModelReference.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Vessik::Toys {

class NotifyOnDestroy : public Engine::Component {
 public:
  void OnDestroyed() override {
    if (Destroyed.ListenerCount() > 0) Destroyed.Invoke(assetReference, *this, toyId);
  }

  Engine::Event<const Engine::Addressing::ModelReference&, NotifyOnDestroy&, const std::string&> Destroyed;

  Engine::Addressing::ModelReference assetReference;  // the kind's model
  std::string toyId;
  Engine::Connection removal;  // the spawner's subscription; it ends with this component
};

}  // namespace Vessik::Toys
