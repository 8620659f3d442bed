#include "foundation/SafeArea.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"

namespace Vessik::Core {

void SafeArea::Awake() { panel = dynamic_cast<Engine::Widgets::RectTransform*>(&transform()); }

void SafeArea::Start() {
  if (!panel) {
    Engine::Log::Warning("SafeArea on {} needs an interface rectangle", gameObject().name());
    return;
  }
  Engine::Rect area = Engine::Screen::safeArea();
  glm::vec2 screen(static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
  panel->SetAnchors(area.position() / screen, (area.position() + area.size()) / screen);
}

}  // namespace Vessik::Core
