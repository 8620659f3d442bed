#pragma once
// A reference to another object that reads as empty once that object is
// destroyed. Fields that point at other objects are ObjectRefs, never raw
// pointers. While Instantiate copies a template, references into the copied
// hierarchy are moved over to the copy's own objects.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/TypeName.h"

namespace Vessik::Engine {

// Active only inside Instantiate: gathers the references copied meanwhile so
// they can be pointed at the clones once every clone exists.
class CloneContext {
 public:
  static CloneContext* Current() { return current; }
  explicit CloneContext() : previous(current) { current = this; }
  ~CloneContext() { current = previous; }
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  void Map(const Object* original, Object* clone) { clones[original] = clone; }
  Object* Lookup(const Object* original) const {
    auto it = clones.find(original);
    return it == clones.end() ? nullptr : it->second;
  }
  void Defer(std::function<void()> fixup) { fixups.push_back(std::move(fixup)); }
  void ApplyFixups() {
    for (auto& fixup : fixups) fixup();
    fixups.clear();
  }

 private:
  static inline thread_local CloneContext* current = nullptr;
  CloneContext* previous;
  std::unordered_map<const Object*, Object*> clones;
  std::vector<std::function<void()>> fixups;
};

template <typename T>
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(T* object) : token(object ? object->Token() : nullptr), target(object) {}
  ObjectRef(T& object) : ObjectRef(&object) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  ObjectRef(const ObjectRef<U>& other) : ObjectRef(other.Get()) {}

  ObjectRef(const ObjectRef& other) : token(other.token), target(other.target) { TrackClone(); }
  ObjectRef& operator=(const ObjectRef& other) {
    token = other.token;
    target = other.target;
    return *this;
  }
  ObjectRef(ObjectRef&&) noexcept = default;
  ObjectRef& operator=(ObjectRef&&) noexcept = default;

  T* Get() const { return token && token->alive ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  // Dereferencing an empty reference is a programming error.
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

  void Reset() {
    token.reset();
    target = nullptr;
  }

  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.Get() == b.Get(); }
  friend bool operator==(const ObjectRef& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const ObjectRef& a, const T* b) { return a.Get() == b; }

 private:
  T& Checked() const {
    T* object = Get();
    if (!object) throw std::logic_error("empty or destroyed reference to " + TypeName<T>());
    return *object;
  }

  void TrackClone() {
    auto* context = CloneContext::Current();
    if (!context || !target) return;
    context->Defer([this, context, original = static_cast<const Object*>(target)] {
      if (auto* clone = dynamic_cast<T*>(context->Lookup(original))) {
        target = clone;
        token = clone->Token();
      }
    });
  }

  std::shared_ptr<const LifeToken> token;
  T* target = nullptr;
};

}  // namespace Vessik::Engine
