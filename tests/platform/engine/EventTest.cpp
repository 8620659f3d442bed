/*
 * Exercises subscribing, disconnecting and dispatching on events. Subscribe takes an owner and a
 * handler and returns a Connection that keeps the subscription alive, so it must be stored:
 * dropping it unsubscribes. Invoke calls the handlers in subscription order, and the tests change
 * the list before, during and after that, or let the event, the connection or the owner go first.
 */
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
    Object listener;
    Connection connection = changed.Subscribe(listener, [&](int v) { heard.push_back(v); });
    changed.Invoke(1);
  }
  changed.Invoke(2);
  EXPECT_THAT(heard, ElementsAre(1));
  EXPECT_EQ(changed.ListenerCount(), 0u);
}

// Removes from the end, the front and the middle, and expects the remaining 3, 6 and 7 to keep
// their subscription order.
TEST(EventTest, ManyDisconnectsInAnyOrderLeaveTheRestHearing) {
  Event<> fired;
  Object listener;
  std::vector<int> heard;
  std::vector<Connection> connections;
  for (int i = 0; i < 10; ++i) connections.push_back(fired.Subscribe(listener, [&heard, i] { heard.push_back(i); }));
  for (int i : {9, 0, 4, 5, 1, 8, 2}) connections[i].Disconnect();
  fired.Invoke();
  EXPECT_THAT(heard, ElementsAre(3, 6, 7));
  EXPECT_EQ(fired.ListenerCount(), 3u);
}

// The first handler removes one listener and adds another while the event is calling. The first
// Invoke therefore reaches neither, and the second one calls late as well.
TEST(EventTest, ListenersChangedDuringDispatchTakeEffectAfterItButRemovalsAtOnce) {
  Event<> fired;
  std::vector<std::string> heard;
  // Declared ahead of the handlers that capture them by reference; both are empty until assigned.
  Connection second, late;
  Object listener;
  Connection first = fired.Subscribe(listener, [&] {
    heard.push_back("first");
    second.Disconnect();  // removed before its turn: skipped
    // The check keeps the second Invoke from subscribing late again.
    if (!late.IsConnected()) late = fired.Subscribe(listener, [&] { heard.push_back("late"); });
  });
  second = fired.Subscribe(listener, [&] { heard.push_back("second"); });
  fired.Invoke();
  EXPECT_THAT(heard, ElementsAre("first"));
  heard.clear();
  fired.Invoke();
  EXPECT_THAT(heard, ElementsAre("first", "late"));
}

// The handler drops its own subscription while it is still running, so the event must keep it
// usable until the call returns.
TEST(EventTest, HandlerMayUnsubscribeItself) {
  Event<> fired;
  int calls = 0;
  Connection self;
  Object listener;
  self = fired.Subscribe(listener, [&] {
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
    Object listener;
    connection = shortLived.Subscribe(listener, [] {});
    EXPECT_TRUE(connection.IsConnected());
  }
  EXPECT_FALSE(connection.IsConnected());
  // Does nothing, as the event is already gone.
  connection.Disconnect();
}

// A subscription has a single holder, so disconnecting through the copy leaves the original
// hearing.
TEST(EventTest, CopiedConnectionIsEmpty) {
  Event<> fired;
  int calls = 0;
  Object listener;
  Connection original = fired.Subscribe(listener, [&] { ++calls; });
  Connection copy(original);
  copy.Disconnect();
  fired.Invoke();
  EXPECT_EQ(calls, 1);
}

// A handler that names no owner would outlive a destroyed component until the
// end of the frame, so there is no such subscription.
template <typename E>
concept SubscribesWithoutOwner = requires(E event) { event.Subscribe([] {}); };

TEST(EventTest, EverySubscriptionNamesItsOwner) {
  EXPECT_FALSE(SubscribesWithoutOwner<Event<>>);
}

TEST(EventTest, MovingKeepsTheListenersAndACopyStartsWithNone) {
  struct Counter {
    Event<int> changed;
  };
  std::vector<Counter> counters(1);
  Object listener;
  int heard = 0;
  Connection connection = counters[0].changed.Subscribe(listener, [&](int) { ++heard; });
  // std::vector moves elements on growth only if their move cannot throw, and otherwise copies
  // them. A copied event has no listeners, so the count below would fail if the event's move were
  // not noexcept.
  for (int i = 0; i < 100; ++i) counters.emplace_back();  // grows: moves the first one
  counters[0].changed.Invoke(1);
  EXPECT_EQ(heard, 1);

  Counter moved = std::move(counters[0]);
  moved.changed.Invoke(2);
  counters[0].changed.Invoke(3);  // moved from: empty, still usable
  Counter copy = moved;
  copy.changed.Invoke(4);
  // Two calls so far: one after the growth and one through moved. The moved-from event and the
  // copy reached nobody.
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(copy.changed.ListenerCount(), 0u);
}

// Names itself as the owner and keeps the connection as a member, so the subscription ends with
// the component. The event must still exist when the component wakes.
class Listener : public Component {
 public:
  explicit Listener(Event<>& source) : source(&source) {}
  Event<>* source;
  int heard = 0;
  Connection connection;
  void OnWake() override { connection = source->Subscribe(*this, [this] { ++heard; }); }
};

// Runs once destroying the whole object and once just the component. In both cases the handler
// falls silent at once, while the subscription is removed at the end of the frame.
TEST(EventTest, DestroyedListenerIsNeverCalledEvenBeforeItGoes) {
  for (bool wholeObject : {true, false}) {
    Testing::TestGame harness;
    Event<> fired;
    SceneObject& object = harness.game().Scenes().CreateScene("Test").CreateObject("Listener");
    auto& listener = object.Add<Listener>(fired);
    fired.Invoke();
    if (wholeObject) {
      Destroy(object);
    } else {
      Destroy(listener);
    }
    fired.Invoke();  // the listener is still in memory until the end of the frame
    // Reading the component is still possible here, but not after the step below, which frees it.
    EXPECT_EQ(listener.heard, 1) << (wholeObject ? "object" : "component");
    harness.StepFrames(1);
    EXPECT_EQ(fired.ListenerCount(), 0u);
  }
}

TEST(EventTest, ExceptionInAHandlerIsLoggedAndTheOthersStillHear) {
  Testing::TestGame harness;
  Event<> fired;
  int heard = 0;
  Object listener;
  // Subscribed first, so that the counting handler shows dispatch going on past the exception.
  Connection failing = fired.Subscribe(listener, [] { throw std::runtime_error("bad handler"); });
  Connection counting = fired.Subscribe(listener, [&] { ++heard; });
  fired.Invoke();
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Error, "bad handler"));
}

}  // namespace
}  // namespace Vessik::Engine
