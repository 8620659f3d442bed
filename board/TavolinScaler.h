#pragma once
// Places and scales the rack area of the rack editions when it starts: the
// rack goes above the bottom interface and the safe-area inset, scaled with
// the visible width of the ground at the bottom edge (in units of 9 world
// units), and the toys' screen-scale multiplier follows. The ground under
// the rack, the drag plane and the back collider follow the rack's move.
#include "board/ToyScaleData.h"
#include "foundation/UserData.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Vessik::Tavolin {

class TavolinScaler : public Engine::Component {
 public:
  void OnStart() override;

  // The larger of 16/9 and screen height divided by width in whole numbers.
  static float ScreenRatio();
  float bottomUIHeight() const { return 0; }

  Engine::ObjectRef<Engine::Transform> tavolinAreaTransform;  // authored: the rack area
  Engine::ObjectRef<Engine::Transform> matchZoneGround;       // authored
  Engine::ObjectRef<Engine::Transform> backMiddleCollider;    // authored
  Engine::ObjectRef<Engine::Transform> dragLayer;             // authored
  Engine::ObjectRef<Toys::ToyScaleData> toyScaleData;         // authored
  Engine::ObjectRef<Core::UserData> userData;                 // authored; only tested for presence
  float referenceHeight = 1920;   // reference screen height, pixels
  float bottomUIPosY = 0;         // computed at start, reference pixels
  float tavolinAreaHeight = 200;  // reference pixels
  float tavolinAreaPadding = 0;   // authored, reference pixels
};

}  // namespace Vessik::Tavolin
