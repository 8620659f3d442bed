#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "platform/engine/Event.h"
#include "platform/engine/Game.h"
#include "support/TestGame.h"

namespace Vessik::Engine {
namespace {

using ::testing::ElementsAre;

TEST(EventTest, DroppingTheConnectionUnsubscribes) {
  Event<int> changed;
  std::vector<int> heard;
  {
    Connection connection = changed.Subscribe([&](int v) { heard.push_back(v); });
    changed.Invoke(1);
  }
  changed.Invoke(2);
  EXPECT_THAT(heard, ElementsAre(1));
  EXPECT_EQ(changed.ListenerCount(), 0u);
}

TEST(EventTest, ListenersChangedDuringDispatchTakeEffectAfterItButRemovalsAtOnce) {
  Event<> fired;
  std::vector<std::string> heard;
  Connection second, late;
  Connection first = fired.Subscribe([&] {
    heard.push_back("first");
    second.Disconnect();  // removed before its turn: skipped
    if (!late.IsConnected()) late = fired.Subscribe([&] { heard.push_back("late"); });
  });
  second = fired.Subscribe([&] { heard.push_back("second"); });
  fired.Invoke();
  EXPECT_THAT(heard, ElementsAre("first"));
  heard.clear();
  fired.Invoke();
  EXPECT_THAT(heard, ElementsAre("first", "late"));
}

TEST(EventTest, HandlerMayUnsubscribeItself) {
  Event<> fired;
  int calls = 0;
  Connection self;
  self = fired.Subscribe([&] {
    ++calls;
    self.Disconnect();
  });
  fired.Invoke();
  fired.Invoke();
  EXPECT_EQ(calls, 1);
}

TEST(EventTest, ConnectionOutlivingItsEventIsHarmless) {
  Connection connection;
  {
    Event<> shortLived;
    connection = shortLived.Subscribe([] {});
    EXPECT_TRUE(connection.IsConnected());
  }
  EXPECT_FALSE(connection.IsConnected());
  connection.Disconnect();
}

TEST(EventTest, CopiedConnectionIsEmpty) {
  Event<> fired;
  int calls = 0;
  Connection original = fired.Subscribe([&] { ++calls; });
  Connection copy(original);
  copy.Disconnect();
  fired.Invoke();
  EXPECT_EQ(calls, 1);
}

class Listener : public Component {
 public:
  explicit Listener(Event<>& source) : source(&source) {}
  Event<>* source;
  int heard = 0;
  Connection connection;
  void OnWake() override { connection = source->Subscribe(*this, [this] { ++heard; }); }
};

TEST(EventTest, DestroyedListenerIsNeverCalledEvenBeforeItsObjectGoes) {
  Testing::TestGame harness;
  Event<> fired;
  SceneObject& object = harness.game().Scenes().CreateScene("Test").CreateObject("Listener");
  auto& listener = object.Add<Listener>(fired);
  fired.Invoke();
  Destroy(object);
  fired.Invoke();  // the object is still in memory until the end of the frame
  EXPECT_EQ(listener.heard, 1);
  harness.StepFrames(1);
  fired.Invoke();
  EXPECT_EQ(fired.ListenerCount(), 0u);
}

TEST(EventTest, ExceptionInAHandlerIsLoggedAndTheOthersStillHear) {
  Testing::TestGame harness;
  Event<> fired;
  int heard = 0;
  Connection failing = fired.Subscribe([] { throw std::runtime_error("bad handler"); });
  Connection counting = fired.Subscribe([&] { ++heard; });
  fired.Invoke();
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Error, "bad handler"));
}

}  // namespace
}  // namespace Vessik::Engine
