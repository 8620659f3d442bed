/*
 * Turns the screen's safe area into anchor fractions for the owner's rectangle.
 */
#include "foundation/SafeArea.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"

namespace Vessik::Core {

void SafeArea::OnWake() { panel = dynamic_cast<Engine::Widgets::RectTransform*>(&transform()); }

void SafeArea::OnStart() {
  if (!panel) {
    Engine::Log::Warning("SafeArea on {} needs an interface rectangle", Owner().Name());
    return;
  }
  Engine::Rect area = Engine::Screen::SafeArea();
  glm::vec2 screen(static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()));
  // Dividing by the screen size gives fractions: an area at (0, 100) sized 1000 x 1800 on a 1000 x
  // 2000 screen gives (0, 0.05) and (1, 0.95).
  panel->SetAnchors(area.Position() / screen, (area.Position() + area.size()) / screen);
}

}  // namespace Vessik::Core
