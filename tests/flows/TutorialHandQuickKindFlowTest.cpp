// The level-1 hand of the rack board when the player completes the first
// kind as fast as the rack takes it: the three toys still stand in the rack
// when the hand looks for the next kind, and it points at a kind lying on
// the board, not at the one in the rack.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "InLevelFixture.h"
#include "board/TavolinTutorialImageController.h"
#include "board/Toy.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::Testing {
namespace {

using TutorialHandQuickKindFlowTest = InLevelFixture;

// The board toy the hand taps over: its x, and its y within the tap's reach.
Engine::SceneObject* UnderTheHand(const Tavolin::TavolinTutorialImageController& hand) {
  glm::vec2 at = static_cast<const Engine::Widgets::RectTransform&>(hand.transform()).AnchoredPosition();
  for (const auto& [id, toys] : Toys::ToyPool::Instance()->Kinds()) {
    for (const auto& toy : toys) {
      if (!toy || toy->Get<Tavolin::ToyPicker>()->isInSlot) continue;
      glm::vec2 seen = hand.GetAnchoredPosition(toy->transform().Position());
      float below = seen.y - at.y;
      if (std::abs(seen.x - at.x) < 40 && below > -40 && below < 100) return toy.Get();
    }
  }
  return nullptr;
}

std::string KindOf(const Engine::SceneObject& toy) { return toy.Get<Toys::Toy>()->Metadata()->ToyId(); }

TEST_F(TutorialHandQuickKindFlowTest, AfterAKindCompletedQuicklyTheHandPointsAtAnotherKindOnTheBoard) {
  Start(1);
  Play();
  auto& hand = *Engine::FindNamed("TutorialHand")->Get<Tavolin::TavolinTutorialImageController>();
  auto& canvas = *Engine::FindNamed("TutorialHandCanvas")->Get<Engine::Widgets::Canvas>();
  ASSERT_TRUE(harness->StepUntil([&] { return canvas.IsEnabled(); }, 120));
  harness->StepSeconds(1);
  Engine::SceneObject* pointed = UnderTheHand(hand);
  ASSERT_TRUE(pointed);
  std::string first = KindOf(*pointed);
  int kinds = Toys::ToyPool::Instance()->ToyCount();

  // Each toy as soon as the one before it has landed.
  for (int sent = 0; sent < 3; ++sent) ASSERT_TRUE(SendOne(first)) << sent;
  ASSERT_TRUE(harness->StepUntil([&] { return Toys::ToyPool::Instance()->ToyCount() == kinds - 1; }, 120)) << "merged";

  ASSERT_TRUE(harness->StepUntil([&] { return canvas.IsEnabled(); }, 120)) << "the hand is gone";
  harness->StepSeconds(0.5);
  pointed = UnderTheHand(hand);
  ASSERT_TRUE(pointed);
  EXPECT_NE(KindOf(*pointed), first);
}

}  // namespace
}  // namespace Vessik::Testing
