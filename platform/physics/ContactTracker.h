#pragma once
// Turns the overlaps and contacts of each physics step into trigger enter,
// stay and exit and collision enter calls (see ContactHandlers.h for the
// order and the receivers). Colliders are known by the world's ids; a pair is
// always given with the smaller id first. Contacts are tracked by their keys
// alone, so the many that persist from step to step cost little.
#include <cstdint>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace Vessik::Engine::Physics {

class ContactTracker {
 public:
  using Key = std::pair<std::uint64_t, std::uint64_t>;  // collider ids, smaller first

  struct Pair {
    std::uint64_t idA = 0, idB = 0;  // idA < idB
    ObjectRef<Collider> a, b;
  };
  struct Contact {
    Pair pair;
    std::vector<ContactPoint> points;  // normals from b towards a
    glm::vec3 velocityA{0.0f}, velocityB{0.0f};  // of their bodies, before the step
  };

  // Takes the collider pairs touching after this step (sorted, no duplicates)
  // and answers those that were not touching after the previous one.
  std::vector<Key> Touching(std::vector<Key> now);
  // Delivers the trigger calls for this step's overlapping pairs (duplicates
  // allowed), then the collision enters of the new contacts.
  void Deliver(const std::vector<Pair>& overlaps, const std::vector<Contact>& newContacts);
  // Drops every pair of the colliders leaving physics, without an exit.
  void Forget(const std::vector<std::uint64_t>& ids);

 private:
  std::map<Key, Pair> overlapping;
  std::vector<Key> touching;  // sorted
};

}  // namespace Vessik::Engine::Physics
