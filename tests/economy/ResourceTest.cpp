/*
 * Checks how a resource such as stars, gold or lives keeps its amount within bounds, when it
 * raises its event and saves, and what it passes on to a linked chest. Increase feeds the chest,
 * while setting the amount directly does not. A relaunch on the same stored files shows what was
 * really saved.
 */
#include "economy/Resource.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "../foundation/StorageFixture.h"

namespace Vessik::Economy {
namespace {

// Records what a resource and its chest announce, in order.
struct Heard : Engine::Object {
  // Declared before the connections, so the list exists by the time the handlers that fill it are
  // subscribed.
  std::vector<std::string> events;
  Engine::Connection value, chestAmount;
  Heard(Resource& resource, Chest& chest)
      : value(resource.ValueChanged.Subscribe(*this, [this](int v) { events.push_back("value " + std::to_string(v)); })),
        chestAmount(chest.AmountChanged.Subscribe(*this, [this, &chest] {
          events.push_back("chest " + std::to_string(chest.Amount()));
        })) {}
};

class ResourceTest : public Testing::StorageFixture {
 protected:
  Chest& AddChest() { return game().Assets().Add<Chest>("StarChest", {{"target", 100}}); }
  Resource& AddStars(int amount, int maximum = 100) {
    return game().Assets().Add<Resource>("Stars", {{"maximum", maximum}, {"amount", amount}, {"chest", "StarChest"}});
  }
  // The stored amount, as a relaunched game reads it.
  int StoredAmount() {
    Relaunch();
    AddChest();
    // Authored with 0, so any other amount must come from the stored file.
    return AddStars(0, 1000).Amount();
  }

  // Created with the fixture, so the chest exists before a test adds the stars that name it.
  Chest& chest = AddChest();
};

TEST_F(ResourceTest, IncreaseAtTheMaximumChangesRaisesSavesAndFeedsNothing) {
  Resource& stars = AddStars(100);
  Heard heard(stars, chest);
  // A full resource ignores the call completely: no event, no file, and nothing for the chest
  // either.
  stars.Increase(10);
  EXPECT_EQ(stars.Amount(), 100);
  EXPECT_TRUE(heard.events.empty());
  EXPECT_FALSE(HasStoredFile(stars));
  EXPECT_FALSE(HasStoredFile(chest));
}

TEST_F(ResourceTest, IncreasePastTheMaximumStopsThereAndFeedsTheChestTheWholeIncrementAfterward) {
  Resource& stars = AddStars(95);
  Heard heard(stars, chest);
  // 95 + 10 stops at 100, yet the chest receives the whole 10 and not just the 5 that fitted. The
  // order of the events shows that the resource changes first.
  stars.Increase(10);
  EXPECT_EQ(stars.Amount(), 100);
  EXPECT_EQ(chest.Amount(), 10);
  EXPECT_EQ(heard.events, (std::vector<std::string>{"value 100", "chest 10"}));
  EXPECT_EQ(StoredAmount(), 100);
}

TEST_F(ResourceTest, IncrementIsClampedToTheBoundsBeforeItIsAddedAndFed) {
  struct Case {
    int amount, increment, amountAfter, chestAfter;
  };
  // Maximum 100, minimum 0: a negative increment becomes 0 but still raises,
  // saves and feeds 0; an increment above the maximum feeds only the maximum.
  for (Case c : {Case{5, -3, 5, 0}, Case{0, 500, 100, 100}}) {
    // The chest carries over between the cases. It is emptied before Heard subscribes, so the
    // reset is not recorded.
    chest.SetAmount(0);
    Resource& stars = AddStars(c.amount);
    Heard heard(stars, chest);
    // -3 becomes 0, so 5 stays 5 and the chest gets 0. 500 becomes 100, so 0 rises to 100 and the
    // chest gets 100.
    stars.Increase(c.increment);
    EXPECT_EQ(stars.Amount(), c.amountAfter) << c.increment;
    EXPECT_EQ(chest.Amount(), c.chestAfter) << c.increment;
    EXPECT_EQ(heard.events, (std::vector<std::string>{"value " + std::to_string(c.amountAfter),
                                                      "chest " + std::to_string(c.chestAfter)}));
    EXPECT_TRUE(HasStoredFile(stars));
  }
}

TEST_F(ResourceTest, IncreaseNearTheLargestAmountDoesNotWrapAround) {
  Resource& gold = game().Assets().Add<Resource>("Gold", {{"amount", std::numeric_limits<int>::max() - 1}});
  // Adding these two in 32 bits would overflow; the amount has to stop at the largest int instead.
  gold.Increase(std::numeric_limits<int>::max());
  EXPECT_EQ(gold.Amount(), std::numeric_limits<int>::max());
}

TEST_F(ResourceTest, DirectSetClampsRaisesAndSavesEveryTimeButFeedsNoChest) {
  Resource& stars = AddStars(10);
  Heard heard(stars, chest);
  stars.SetAmount(500);
  EXPECT_EQ(stars.Amount(), 100);
  // The bytes are kept because the amount alone could not show that the second, equal set writes
  // the file again.
  auto firstFile = StoredBytes(stars);
  stars.SetAmount(100);
  EXPECT_NE(StoredBytes(stars), firstFile);  // saved again with the same value
  stars.SetAmount(-7);
  EXPECT_EQ(heard.events, (std::vector<std::string>{"value 100", "value 100", "value 0"}));
  EXPECT_EQ(chest.Amount(), 0);
  EXPECT_EQ(StoredAmount(), 0);
}

TEST_F(ResourceTest, DecreaseOnlyAboveTheMinimumAndStopsThere) {
  Resource& lives = game().Assets().Add<Resource>("Lives", {{"minimum", 1}, {"maximum", 5}, {"amount", 3}});
  int raised = 0;
  Engine::Object listener;
  auto connection = lives.ValueChanged.Subscribe(listener, [&](int) { ++raised; });
  // 3 - 10 stops at the minimum of 1 and raises the event once.
  lives.Decrease(10);
  EXPECT_EQ(lives.Amount(), 1);
  EXPECT_EQ(raised, 1);
  lives.Decrease(1);
  EXPECT_EQ(raised, 1);  // at the minimum nothing happens
  lives.SetAmount(4);
  // Goes back to the minimum, 1, and not to 0 or the authored 3.
  lives.ResetValue();
  EXPECT_EQ(lives.Amount(), 1);
}

TEST_F(ResourceTest, LoadingTakesTheStoredAmountUnclampedAndAnnouncesIt) {
  // Stored under a maximum of 1000 and loaded under one of 100: the 700 is kept, so lowering a
  // maximum does not take away what a player already has.
  AddStars(0, 1000).SetAmount(700);
  Relaunch();
  AddChest();
  struct Listening : Resource {
    // Subscribing in the constructor is early enough to hear the load, which happens before Add
    // returns.
    Listening() : connection(ValueChanged.Subscribe(*this, [this](int v) { heard.push_back(v); })) {}
    std::vector<int> heard;
    Engine::Connection connection;
  };
  auto& loaded = game().Assets().Add<Listening>("Stars", {{"maximum", 100}, {"chest", "StarChest"}});
  EXPECT_EQ(loaded.Amount(), 700);
  EXPECT_EQ(loaded.heard, std::vector<int>{700});
}

TEST_F(ResourceTest, AuthoredAmountObeysTheBounds) {
  // Unlike a stored amount, an authored one is limited: 9 becomes 5.
  EXPECT_EQ(game().Assets().Add<Resource>("Lives", {{"maximum", 5}, {"amount", 9}}).Amount(), 5);
}

}  // namespace
}  // namespace Vessik::Economy
