/*
 * Shows the popup for growing numbers of toys and reads its panel size before and after the
 * opening animation. The showcase supplies the toy count, so its slots must be set before each
 * Show.
 */
#include "ui/NewToysPopupScaleController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "level/ShowcaseController.h"

namespace Vessik::UI {
namespace {

// The unlocked-toys popup over a showcase of six slots.
class NewToysPopupScaleControllerTest : public PopupFixture {
 protected:
  NewToysPopupScaleControllerTest() {
    popup = &MakePopup("UnlockedToysPopup", Key("UnlockedToysPopup"));
    popup->panel->Owner().Add<NewToysPopupScaleController>();
    showcase = &SceneObject::Create("ShowcaseController").Add<Levels::ShowcaseController>();
    for (int i = 0; i < 6; ++i) showcase->slots.emplace_back(SceneObject::Create("Slot" + std::to_string(i)).transform());
    game.StepFrames(1);
  }

  PopupController* popup = nullptr;
  Levels::ShowcaseController* showcase = nullptr;
};

TEST_F(NewToysPopupScaleControllerTest, ThePopupGrowsByARowForEveryTwoToysOnceShown) {
  // Two toys share a row: the first row gives 850 and each further one adds 300, so 5 toys make 3
  // rows and 850 + 2 * 300 = 1450.
  const std::vector<std::pair<int, float>> cases = {{1, 850}, {2, 850}, {3, 1150}, {4, 1150}, {5, 1450}};
  for (const auto& [toys, height] : cases) {
    // References without a model: their slots stay empty but count.
    showcase->SetSlots(std::vector<Engine::Addressing::ModelReference>(toys, {"NoSuchModel"}));
    manager->Show(popup->popup.Get(), {}, {}, 99);
    EXPECT_FLOAT_EQ(popup->panel->SizeDelta().y, 400) << "not before it is fully shown";
    game.StepSeconds(1);
    EXPECT_FLOAT_EQ(popup->panel->SizeDelta().y, height) << toys;
    EXPECT_FLOAT_EQ(popup->panel->SizeDelta().x, 600);
    manager->Hide(popup->popup.Get());
    game.StepSeconds(1);
    // Back to the starting size, or the next case's check before opening would see the old height.
    popup->panel->SetSizeDelta({600, 400});
  }
}

}  // namespace
}  // namespace Vessik::UI
