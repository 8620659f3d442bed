#pragma once
// One tab of a tab group: it registers with its group when it wakes, and
// hands the pointer's enter, exit and click to the group, which gives it its
// look and shows its panel while it is selected. A tab without a group says
// so once and ignores the pointer.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/Image.h"
#include "platform/ui/SceneEvent.h"

namespace Vessik::UI {

class TabGroup;

class TabButton : public Engine::Component,
                  public Engine::PointerEnterHandler,
                  public Engine::PointerExitHandler,
                  public Engine::ClickHandler {
 public:
  void OnWake() override;
  void OnPointerEnter(Engine::PointerEvent& eventData) override;
  void OnPointerExit(Engine::PointerEvent& eventData) override;
  void OnClick(Engine::PointerEvent& eventData) override;

  void Select();
  void DeSelect();

  bool interactible = true;
  Engine::ObjectRef<TabGroup> tabGroup;
  Engine::ObjectRef<Engine::Widgets::Image> backgroundImage;  // none: the image on this object
  Engine::ObjectRef<Engine::SceneObject> panelToOpen;
  Engine::Widgets::SceneEvent<> onTabSelected;
  Engine::Widgets::SceneEvent<> onTabDeselected;
};

}  // namespace Vessik::UI
