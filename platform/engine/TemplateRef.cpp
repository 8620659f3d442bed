/*
 * Looks the stored name up in the running game's library at each call; an empty name gives null
 * unlogged.
 */
#include "platform/engine/TemplateRef.h"

#include "platform/engine/Game.h"

namespace Vessik::Engine {

SceneObject* TemplateRef::Get() const {
  return templateName.empty() ? nullptr : Game::Current().Templates().Find(templateName);
}

bool TemplateRef::IsDefined(const std::string& name) { return Game::Current().Templates().IsDefined(name); }

}  // namespace Vessik::Engine
