/*
 * Keeps Registry<WorldSprite> in step with enabling and disabling, so WorldSpriteDrawer walks the
 * current sprites.
 */
#include "platform/render/WorldSprite.h"

#include "platform/engine/Registry.h"

namespace Vessik::Engine::Render {

void WorldSprite::OnEnabled() { Registry<WorldSprite>::Join(*this); }

void WorldSprite::OnDisabled() { Registry<WorldSprite>::Leave(*this); }

}  // namespace Vessik::Engine::Render
