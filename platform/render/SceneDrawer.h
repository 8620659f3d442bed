#pragma once
// The 3D pass of one camera, inside its viewport: it clears (colour and
// depth; only depth when the clear colour is fully transparent, so a camera
// can draw over the one before), then draws the mesh renderers its layer
// mask holds (opaque ones first, then translucent ones, the copies of one
// mesh in one draw; the sides of their triangles that face away from their
// normals are left out), their shadow
// blobs on the ground plane y = 0, the outlines (back pass, then front
// pass), the flat pictures in the world (WorldSprite), and the particle
// effects outside any canvas as round sprites facing the camera.
#include <memory>
#include <vector>

#include "platform/render/InstanceStream.h"
#include "platform/render/MeshUploads.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/VertexStream.h"
#include "platform/render/WorldSpriteDrawer.h"

namespace Vessik::Engine {
class Camera;
namespace Widgets {
class ParticleEffect;
}
}  // namespace Vessik::Engine

namespace Vessik::Engine::Render {

class DirectionalLight;
class MeshRenderer;
class Outline;

class SceneDrawer {
 public:
  SceneDrawer();
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;

  struct SoftVertex {
    float position[3];
    float corner[2];  // -1 to 1 across the round sprite
    float color[4];
  };

  void Draw(const Camera& camera, const std::vector<MeshRenderer*>& renderers, const DirectionalLight* light,
            const std::vector<Widgets::ParticleEffect*>& effects);
  MeshUploads& Meshes() { return meshes; }
  // Lit draws since the count was last reset: one for each run of copies of a mesh.
  std::size_t LitDraws() const { return litDraws; }
  void ResetDrawCount() { litDraws = 0; }

 private:
  struct Item {
    MeshRenderer* renderer;
    const MeshUploads::Uploaded* mesh;
    Outline* outline;
    float distance;  // from the camera, along its view, to the far side of the bounds
  };
  struct Run {
    const MeshUploads::Uploaded* mesh;
    std::vector<const Item*> members;  // nearest first
  };
  static MeshInstance InstanceOf(const Item& item);
  void DrawMesh(ShaderProgram& program, const Item& item);
  void DrawLit(const std::vector<Item>& items, bool translucent);
  void DrawShadows(const std::vector<Item>& items);
  void DrawOutlines(const std::vector<Item>& items, glm::vec2 viewportPixels);
  void DrawLine(const std::vector<const Item*>& members, float width, unsigned depthTest, glm::vec2 viewportPixels);
  void DrawParticles(const Camera& camera, const std::vector<Widgets::ParticleEffect*>& effects, int layerMask);
  void DrawSoft(ShaderProgram& program, const std::vector<SoftVertex>& vertices);

  MeshUploads meshes;
  ShaderProgram lit;
  ShaderProgram flat;
  ShaderProgram soft;  // shadow blobs and particles
  VertexStream softStream;
  InstanceStream instanceStream;
  WorldSpriteDrawer worldSprites;
  // Kept from frame to frame, so drawing allocates little once they have grown.
  std::vector<Item> items;
  std::vector<Run> runs;
  std::vector<MeshInstance> instances;
  std::vector<SoftVertex> softVertices;
  glm::mat4 viewProjection{1.0f};
  std::size_t litDraws = 0;
};

}  // namespace Vessik::Engine::Render
