#pragma once
// Resumable per-frame tasks. A coroutine function returns Coroutine and is
// started through its component (Component::StartTask), which runs it at
// once up to its first co_await. It then waits on one of:
//   co_await GameSeconds{s};          seconds of game time (stops at time scale 0)
//   co_await RealSeconds{s};  seconds of real time
//   co_await NextFrame{};                the next frame
//   co_await NextPhysicsStep{};       after the next physics step
//   co_await EndOfFrame{};        the end of this frame
//   co_await Until{condition};       checked once a frame
//   co_await AsLongAs{condition};
//   co_await OtherRoutine();             a nested coroutine, run to its end
// A coroutine stops when its object is disabled or destroyed, or when stopped
// through its component (with the coroutine it awaits); on an inactive object
// it does not start. An exception escaping it is logged as an error.
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace Vessik::Engine {

struct GameSeconds {
  float seconds;
};
struct RealSeconds {
  float seconds;
};
struct NextFrame {};
struct NextPhysicsStep {};
struct EndOfFrame {};
struct Until {
  std::function<bool()> condition;
};
struct AsLongAs {
  std::function<bool()> condition;
};

struct TaskRecord;

// What a suspended coroutine waits for.
struct Wait {
  enum class Kind { NextFrame, GameSeconds, RealSeconds, PhysicsStep, EndOfFrame, Until, Child };
  Kind kind = Kind::NextFrame;
  double until = 0;                  // for GameSeconds and RealSeconds
  std::function<bool()> condition;   // for Until (resume once it holds)
  std::shared_ptr<TaskRecord> child; // for Child
  long setOnFrame = 0;
};

class Coroutine {
 public:
  struct promise_type {
    Wait wait;
    TaskRecord* record = nullptr;

    Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct WaitAwaiter {
      promise_type& promise;
      Wait wait;
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) { promise.SetWait(std::move(wait)); }
      void await_resume() const noexcept {}
    };
    struct ChildAwaiter {
      promise_type& promise;
      std::shared_ptr<TaskRecord> child;
      bool await_ready() const noexcept;
      bool await_suspend(std::coroutine_handle<>);
      void await_resume() const noexcept {}
    };

    WaitAwaiter await_transform(GameSeconds w);
    WaitAwaiter await_transform(RealSeconds w);
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(NextPhysicsStep);
    WaitAwaiter await_transform(EndOfFrame);
    WaitAwaiter await_transform(Until w);
    WaitAwaiter await_transform(AsLongAs w);
    ChildAwaiter await_transform(Coroutine child);

    void SetWait(Wait next);
  };

  Coroutine(Coroutine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    if (this != &other) {
      Release();
      handle = std::exchange(other.handle, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() { Release(); }

  // Hands the frame over to the scheduler.
  std::coroutine_handle<promise_type> Take() { return std::exchange(handle, {}); }

 private:
  explicit Coroutine(std::coroutine_handle<promise_type> handle) : handle(handle) {}
  void Release() {
    if (handle) handle.destroy();
    handle = {};
  }
  std::coroutine_handle<promise_type> handle;
};

}  // namespace Vessik::Engine
