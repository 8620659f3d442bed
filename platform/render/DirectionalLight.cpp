/*
 * Joins the light to the registry of its type on enabling and takes it out on disabling.
 */
#include "platform/render/DirectionalLight.h"

#include "platform/engine/Registry.h"

namespace Vessik::Engine::Render {

void DirectionalLight::OnEnabled() { Registry<DirectionalLight>::Join(*this); }

void DirectionalLight::OnDisabled() { Registry<DirectionalLight>::Leave(*this); }

}  // namespace Vessik::Engine::Render
