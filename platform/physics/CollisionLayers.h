#pragma once
// The 32 named layers of a game and which layers collide with which (a
// module: Game::Module<CollisionLayers>()). Layer 0 is "Default"; every
// pair collides until the settings or SetLayerPairIgnored say otherwise.
// Contacts, triggers and the body filters of the physics world follow this
// table; ray casts follow only their own layer mask.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vessik::Engine::Physics {

class CollisionLayers {
 public:
  static constexpr int Count = 32;

  CollisionLayers();

  // -1 for a name no layer has (the empty name included).
  int LayerNamed(std::string_view name) const;
  // The empty string for an unnamed layer or one outside 0 to 31.
  const std::string& NameOfLayer(int layer) const;

  bool Collide(int a, int b) const;
  // Bit i set when `layer` collides with layer i.
  std::uint32_t CollisionMask(int layer) const;
  void IgnoreCollision(int a, int b, bool ignore = true);

  // Names by layer number; a list longer than 32 is cut, and logged.
  void SetNames(const std::vector<std::string>& names);
  // Back to every pair colliding.
  void CollideAll();

  // Grows with every change of the collision table.
  long Version() const { return version; }

 private:
  static bool Valid(int layer) { return layer >= 0 && layer < Count; }

  std::array<std::string, Count> names;
  std::array<std::uint32_t, Count> masks;
  long version = 0;
};

}  // namespace Vessik::Engine::Physics
