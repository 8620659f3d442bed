#pragma once
// A game with a 1000 × 2000 pixel screen, and helpers to build interface
// objects and to ask the interface ray caster what lies under a point.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Game.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Widgets {

class WidgetFixture : public ::testing::Test {
 protected:
  WidgetFixture() { Screen::State().SetSize(1000, 2000); }

  static RectTransform& MakeRect(const std::string& name, Transform* parent, glm::vec2 anchored = {0, 0},
                                 glm::vec2 size = {100, 100}) {
    auto& rect = static_cast<RectTransform&>(
        SceneObject::Create(name, std::make_unique<RectTransform>(), parent).transform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchored);
    return rect;
  }
  static Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    auto& canvas = MakeRect(name, nullptr).Owner().Add<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
  }
  // A raycast-target image `size` big, centred at `anchored` on `parent`.
  static Image& MakeImage(const std::string& name, Transform& parent, glm::vec2 anchored = {0, 0},
                          glm::vec2 size = {100, 100}) {
    return MakeRect(name, &parent, anchored, size).Owner().Add<Image>();
  }
  static PointerEvent PointerAt(glm::vec2 screen) {
    PointerEvent data;
    data.position = screen;
    data.pressPosition = screen;
    return data;
  }
  // Interface hits under a screen point, best first.
  static std::vector<PointerHit> HitsAt(glm::vec2 screen) {
    std::vector<PointerHit> hits;
    for (PointerPicker* picker : Game::Current().Module<PointerPickers>().All()) {
      if (picker->IsUI()) picker->Pick(PointerAt(screen), hits);
    }
    return hits;
  }
  static std::string TopHitAt(glm::vec2 screen) {
    auto hits = HitsAt(screen);
    return hits.empty() ? "" : hits.front().object->Name();
  }

  Testing::TestGame game;
};

}  // namespace Vessik::Engine::Widgets
