#pragma once
// Draws a mesh at its object's transform with the simple lit material: the
// scene's directional light and ambient light on the material colour, times
// the mesh's vertex colours when it has them. Drawn by every enabled camera
// whose layer mask holds its object's layer, with a soft shadow blob on the
// ground below it. Listed in Registry<MeshRenderer> while enabled.
#include <memory>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/render/Mesh.h"

namespace Vessik::Engine::Render {

class MeshRenderer : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  std::shared_ptr<const Mesh> mesh;  // none: nothing is drawn
  Color color = Color::White();      // material colour; alpha below 1 blends
  bool vertexColors = true;          // multiply by the mesh's colours where it has them
  bool groundShadow = true;          // a blob on the ground plane under it
  // A drawing of the sprite table laid on the material. Kept, not yet drawn:
  // meshes carry no texture coordinates.
  std::string mainTexture;
};

}  // namespace Vessik::Engine::Render
