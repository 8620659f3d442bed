#pragma once
// Turns the overlaps and contacts of each physics step into trigger enter,
// stay and exit and collision enter calls (see ContactHandlers.h for the
// order and the receivers). Colliders are known by the world's ids; a pair is
// always given with the smaller id first.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace Vessik::Engine::Physics {

class ContactTracker {
 public:
  struct Pair {
    std::uint64_t idA = 0, idB = 0;  // idA < idB
    ObjectRef<Collider> a, b;
  };
  struct Contact {
    Pair pair;
    std::vector<ContactPoint> points;  // normals from b towards a
    glm::vec3 velocityA{0.0f}, velocityB{0.0f};  // of their bodies, before the step
  };

  // The overlapping trigger pairs and the touching collider pairs of this step,
  // duplicates allowed; delivers what changed since the previous step.
  void Deliver(const std::vector<Pair>& overlaps, const std::vector<Contact>& contacts);
  // Drops every pair of a collider leaving physics, without an exit.
  void Forget(std::uint64_t id);

  std::size_t OverlapCount() const { return overlapping.size(); }

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;

  std::map<Key, Pair> overlapping;
  std::map<Key, Pair> touching;
};

}  // namespace Vessik::Engine::Physics
