#pragma once
// The window renderer's copies of meshes in video memory: one per mesh,
// made the first time the mesh is drawn and shared by every renderer that
// holds it; freed once the mesh itself is gone. A malformed mesh is logged
// once and never drawn.
#include <map>
#include <memory>

#include "platform/engine/Geometry.h"
#include "platform/render/Mesh.h"

namespace Vessik::Engine::Render {

class MeshUploads {
 public:
  struct Uploaded {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;  // 0: not drawable
    Bounds bounds;
    std::weak_ptr<const Mesh> source;
  };

  MeshUploads() = default;
  ~MeshUploads();
  MeshUploads(const MeshUploads&) = delete;
  MeshUploads& operator=(const MeshUploads&) = delete;

  const Uploaded& Get(const std::shared_ptr<const Mesh>& mesh);
  // Frees the copies of meshes no one holds any more.
  void FreeUnused();
  std::size_t Count() const { return uploads.size(); }

 private:
  Uploaded Upload(const std::shared_ptr<const Mesh>& mesh) const;
  static void Free(Uploaded& uploaded);

  std::map<const Mesh*, Uploaded> uploads;
};

}  // namespace Vessik::Engine::Render
