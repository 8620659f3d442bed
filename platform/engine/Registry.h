#pragma once
// The enabled components of one kind, for the systems that visit them every
// frame (the renderer's cameras and meshes): a component joins in its
// OnEnabled (Registry<T>::Join(*this)) and leaves in its OnDisabled
// (Registry<T>::Leave(*this)). All() lists the members not destroyed, in the
// order they joined; one destroyed this frame is left out at once, before its
// OnDisabled. Joining and leaving take constant time, so mass destroys stay
// linear. A module of the running game, made on first use.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/engine/Game.h"

namespace Vessik::Engine {

template <typename T>
class Registry {
 public:
  static Registry& Current() { return Game::Current().Module<Registry>(); }
  static void Join(T& member) { Current().Add(member); }
  static void Leave(T& member) {
    if (auto* registry = Game::Current().FindModule<Registry>()) registry->Remove(member);
  }

  void Add(T& member) {
    if (index.contains(&member)) return;
    index.emplace(&member, members.size());
    members.push_back(&member);
  }
  void Remove(T& member) {
    auto it = index.find(&member);
    if (it == index.end()) return;
    members[it->second] = nullptr;
    index.erase(it);
  }
  // Drops the places of those that left or were destroyed since the last call.
  const std::vector<T*>& All() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
      T* member = members[i];
      if (!member) continue;
      if (!member->IsAlive()) {
        index.erase(member);
        continue;
      }
      if (kept != i) {
        members[kept] = member;
        index[member] = kept;
      }
      ++kept;
    }
    members.resize(kept);
    return members;
  }

 private:
  std::vector<T*> members;  // joining order; null where one left
  std::unordered_map<const T*, std::size_t> index;
};

}  // namespace Vessik::Engine
