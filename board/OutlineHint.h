#pragma once
// The outlines of the hint set (rack editions only). Stop switches them
// off, all but the toy given; the set itself stays until the next hint.
#include <vector>

#include "board/ToyPicker.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Tavolin {

class OutlineHint : public Engine::Component {
 public:
  void GiveOutlineHint();
  void Stop(const ToyPicker* ignoreToy);

 private:
  std::vector<Engine::ObjectRef<ToyPicker>> _toys;  // outlined by the last hint
};

}  // namespace Vessik::Tavolin
