#pragma once
// The copies of lit meshes one pass draws: each copy's place and material,
// sent in one buffer a pass, so that a run of copies of one mesh is one
// instanced draw. The copies' attributes follow the mesh's own (position,
// normal, colour) at shader locations 3 to 11.
#include <cstddef>
#include <vector>

#include "platform/render/MeshUploads.h"

namespace Vessik::Engine::Render {

struct MeshInstance {
  float model[16];        // own space to world, column by column
  float normalMatrix[9];  // the model's inverse transpose
  float color[4];         // material colour
  float useVertexColor;   // 1: times the mesh's colours
};

class InstanceStream {
 public:
  InstanceStream();
  ~InstanceStream();
  InstanceStream(const InstanceStream&) = delete;
  InstanceStream& operator=(const InstanceStream&) = delete;

  // Sends the pass's copies; the draws that follow take runs of them.
  void Send(const std::vector<MeshInstance>& instances);
  // Draws `mesh` once for each of `count` copies from `first` of those sent.
  void Draw(const MeshUploads::Uploaded& mesh, std::size_t first, std::size_t count);

 private:
  unsigned buffer = 0;
};

}  // namespace Vessik::Engine::Render
