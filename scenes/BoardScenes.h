#pragma once
// The builders of the board scenes, one per edition (the scene table names
// them gameTavolin, gamePalomir and gameHatch): the camera and its fit, the
// play-area fitting with its walls, the ground and the drag plane, the toy
// spawner with the catalogue's kind lists, and for the rack editions the
// rack area with its slots, the rack, the held toy and the toy sounds. The
// live-toy registry lives in the common game scene.
#include "platform/engine/Scene.h"

namespace Vessik::Scenes {

void BuildGameTavolin(Engine::Scene& scene);
void BuildGamePalomir(Engine::Scene& scene);
void BuildGameHatch(Engine::Scene& scene);

}  // namespace Vessik::Scenes
