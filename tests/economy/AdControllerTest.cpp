/*
 * Checks that AdController takes over the user's policy answer from the user data asset when it
 * wakes.
 */
#include "economy/AdController.h"

#include <gtest/gtest.h>

#include "../foundation/StorageFixture.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Ads {
namespace {

class AdControllerTest : public Testing::StorageFixture {};

TEST_F(AdControllerTest, CopiesTheUserDataWhenItWakes) {
  auto& userData = game().Assets().Add<Core::UserData>("UserData", {{"gameType", 2}});
  userData.SetPolicyAgree(1);
  auto& object = Engine::SceneObject::Create("AdController");
  // Held inactive so that waking waits for userData to be set; waking first would leave nothing to
  // copy.
  object.SetActive(false);
  auto& controller = object.Add<AdController>();
  controller.userData = userData;
  object.SetActive(true);
  EXPECT_EQ(controller.PolicyAgree(), 1);
  EXPECT_EQ(controller.UserData(), &userData);
}

}  // namespace
}  // namespace Vessik::Ads
