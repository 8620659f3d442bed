/*
 * Enters the renderer in the shared registry when enabled and takes it out when disabled.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/engine/Registry.h"

namespace Vessik::Engine::Render {

void MeshRenderer::OnEnabled() { Registry<MeshRenderer>::Join(*this); }

void MeshRenderer::OnDisabled() { Registry<MeshRenderer>::Leave(*this); }

}  // namespace Vessik::Engine::Render
