// The consent question: asked only while unanswered, and each answer stored
// and closing the popup. Nothing in the game asks it yet, so it is driven here.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "foundation/UserData.h"
#include "ui/ConsentManager.h"

namespace Vessik::UI {
namespace {

// Drives a consent manager against a fixture popup, with the answer kept in the user data: -1 is
// unanswered, 0 refused, 1 agreed. Each round sets the answer, calls Init, lets 0.3 s pass and
// reads from the popup's canvas whether the question is showing.
class ConsentManagerTest : public PopupFixture {
 protected:
  ConsentManagerTest() {
    AddSettings();
    userData = &game.game().Assets().Add<Core::UserData>("UserData");
    popup = &MakePopup("ConsentPopup", Key("ConsentPopup"));
    consent = &SceneObject::Create("ConsentManager").Add<ConsentManager>();
    consent->userData = userData;
    // The manager is given the key that the popup is registered under, not its controller.
    consent->consentPopup = popup->popup;
  }
  bool IsOpen() { return CanvasOf(*popup).IsEnabled(); }

  Core::UserData* userData = nullptr;
  PopupController* popup = nullptr;
  ConsentManager* consent = nullptr;
};

struct Asked {
  int answered;  // before Init
  bool opens;
};

TEST_F(ConsentManagerTest, InitAsksOnlyWhileUnanswered) {
  for (Asked c : {Asked{-1, true}, Asked{0, false}, Asked{1, false}}) {
    SCOPED_TRACE(c.answered);
    userData->SetPolicyAgree(c.answered);
    consent->Init();
    game.StepSeconds(0.3);
    EXPECT_EQ(IsOpen(), c.opens);
    if (c.opens) {
      EXPECT_EQ(CanvasOf(*popup).SortingOrder(), 99);
    }
    // Asking alone must not write an answer: -1 is still -1 while the popup is open.
    EXPECT_EQ(userData->PolicyAgree(), c.answered);
    // The popup is shared by the rounds; left open, it would make the next answer look as if it
    // had been asked.
    if (IsOpen()) popup->SimpleClose();
  }
}

TEST_F(ConsentManagerTest, AgreeingStoresOneAndRefusingZeroEachClosingThePopup) {
  for (bool agrees : {true, false}) {
    SCOPED_TRACE(agrees);
    userData->SetPolicyAgree(-1);
    consent->Init();
    game.StepSeconds(0.3);
    ASSERT_TRUE(IsOpen());
    Click(*(agrees ? popup->positiveButton : popup->negativeButton));
    EXPECT_EQ(userData->PolicyAgree(), agrees ? 1 : 0);
    game.StepSeconds(0.3);
    EXPECT_FALSE(IsOpen());
    // Same call as before, but now an answer is stored, so the popup has to stay shut.
    consent->Init();
    game.StepSeconds(0.3);
    EXPECT_FALSE(IsOpen()) << "answered: not asked again";
  }
}

}  // namespace
}  // namespace Vessik::UI
