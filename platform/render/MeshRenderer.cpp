#include "platform/render/MeshRenderer.h"

#include "platform/engine/Game.h"
#include "platform/render/Renderables.h"

namespace Vessik::Engine::Render {

void MeshRenderer::OnEnabled() { Game::Current().Module<Renderables>().Add(*this); }

void MeshRenderer::OnDisabled() { Game::Current().Module<Renderables>().Remove(*this); }

}  // namespace Vessik::Engine::Render
