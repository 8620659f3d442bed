/*
 * Answers what interface objects lie under the pointer by casting a fresh pointer event through
 * the router on each call, with no state kept between calls.
 */
#include "foundation/TouchHelper.h"

#include "platform/engine/SceneObject.h"
#include "platform/input/PlayerInput.h"
#include "platform/input/PointerRouter.h"

namespace Vessik::Core {

namespace {
std::vector<Engine::PointerHit> InterfaceHits() {
  Engine::PointerEvent pointer;
  pointer.position = Engine::PlayerInput::TouchCount() > 0 ? Engine::PlayerInput::TouchAt(0).position
                                                           : Engine::PlayerInput::MousePosition();
  std::vector<Engine::PointerHit> hits;
  Engine::PointerRouter::Current().HitsAt(pointer, hits);
  // Drops world hits and hits whose object is gone, so callers may dereference the object; the
  // order of the rest is kept.
  std::erase_if(hits, [](const Engine::PointerHit& hit) { return !hit.isUI || !hit.object; });
  return hits;
}
}  // namespace

bool TouchHelper::IsPointerOverUIObject() { return !InterfaceHits().empty(); }

std::vector<std::string> TouchHelper::GetTagPointerOverUIObject() {
  std::vector<std::string> tags;
  for (const auto& hit : InterfaceHits()) tags.push_back(hit.object->Tag());
  return tags;
}

}  // namespace Vessik::Core
