#pragma once
// On every toy model: the kind of this toy object.
#include "board/ToyMetadata.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Toys {

class Toy : public Engine::Component {
 public:
  ToyMetadata* Metadata() const { return metadata.Get(); }
  void SetMetadata(ToyMetadata* value) { metadata = value; }

  Engine::ObjectRef<ToyMetadata> metadata;  // authored on the model
};

}  // namespace Vessik::Toys
