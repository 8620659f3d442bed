#include "platform/render/DirectionalLight.h"

#include "platform/engine/Game.h"
#include "platform/render/Renderables.h"

namespace Vessik::Engine::Render {

void DirectionalLight::OnEnabled() { Game::Current().Module<Renderables>().Add(*this); }

void DirectionalLight::OnDisabled() { Game::Current().Module<Renderables>().Remove(*this); }

}  // namespace Vessik::Engine::Render
