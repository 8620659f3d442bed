#pragma once
// A reference to another object that reads as empty once that object is
// destroyed. Fields that point at other objects are ObjectRefs, never raw
// pointers. After Instantiate has made every copy, references into the copied
// hierarchy are pointed at the copy's own objects (see CloneContext).
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/engine/Object.h"
#include "platform/engine/TypeName.h"

namespace Vessik::Engine {

// Active only inside Instantiate. It notes every reference that is made or
// assigned meanwhile, wherever it lives and however a component copies its
// fields, and forgets one when it goes; once every copy exists, Remap points
// the noted references that lead into the original at the matching copies.
class CloneContext {
 public:
  static CloneContext* Current() { return current; }
  CloneContext() : previous(current) { current = this; }
  ~CloneContext() { current = previous; }
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  void Map(const Object* original, Object* clone) { clones[original] = clone; }
  Object* Find(const Object* original) const {
    auto it = clones.find(original);
    return it == clones.end() ? nullptr : it->second;
  }
  void Remap() {
    auto references = std::move(noted);
    noted.clear();
    for (auto& [reference, remap] : references) remap(reference, *this);
  }

  using Remapper = void (*)(void* reference, const CloneContext& context);
  void Note(void* reference, Remapper remap) { noted[reference] = remap; }
  void Forget(void* reference) { noted.erase(reference); }

 private:
  static inline CloneContext* current = nullptr;  // one thread; only while Instantiate runs
  CloneContext* previous;
  std::unordered_map<const Object*, Object*> clones;
  std::unordered_map<void*, Remapper> noted;
};

template <typename T>
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(T* object) : token(object ? object->Token() : nullptr), target(object) { Note(); }
  ObjectRef(T& object) : ObjectRef(&object) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  ObjectRef(const ObjectRef<U>& other) : ObjectRef(other.Get()) {}

  ObjectRef(const ObjectRef& other) : token(other.token), target(other.target) { Note(); }
  ObjectRef(ObjectRef&& other) noexcept : token(std::move(other.token)), target(other.target) {
    other.target = nullptr;
    Note();
  }
  ObjectRef& operator=(const ObjectRef& other) {
    token = other.token;
    target = other.target;
    Note();
    return *this;
  }
  ObjectRef& operator=(ObjectRef&& other) noexcept {
    if (this != &other) {
      token = std::move(other.token);
      target = other.target;
      other.target = nullptr;
      Note();
    }
    return *this;
  }
  ~ObjectRef() {
    if (auto* context = CloneContext::Current()) context->Forget(this);
  }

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

  void Note() {
    if (auto* context = CloneContext::Current(); context && target) context->Note(this, &RemapNoted);
  }
  static void RemapNoted(void* reference, const CloneContext& context) {
    auto& ref = *static_cast<ObjectRef*>(reference);
    if (auto* clone = dynamic_cast<T*>(context.Find(static_cast<const Object*>(ref.target)))) {
      ref.target = clone;
      ref.token = clone->Token();
    }
  }

  std::shared_ptr<const LifeToken> token;
  T* target = nullptr;
};

}  // namespace Vessik::Engine
