#pragma once
// The pair board's shredder and what the match zone holds for it: the
// builders of gameHatch use these, and the game's template library holds
// the effects a merged toy's pieces show as they break off.
#include <glm/vec3.hpp>

#include "board/ToyShredZone.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateLibrary.h"

namespace Vessik::Scenes {

// Under the floor at `mouth` (the hatch, at floor height): the hatches, two
// rows of turning blades over the chute's gravity volume, the shred zone
// between the blades and the destroy zone below it all.
Toys::ToyShredZone& MakeShredder(Engine::Scene& scene, glm::vec3 mouth);
// On the match zone's object: the merged-toy road into `shredder`, the
// effects of a toy placed and of a pair matched at `mergePoint`.
void MakeMatchZoneShredderParts(Engine::Scene& scene, Engine::SceneObject& matchZone, Engine::Transform& mergePoint,
                                Toys::ToyShredZone& shredder);
// "ShredSparks" (particles) and "ShredFlash" (a flat picture with an
// animator), both tinted with the broken piece's colour when shown.
void DefineShredEffects(Engine::TemplateLibrary& library);

}  // namespace Vessik::Scenes
