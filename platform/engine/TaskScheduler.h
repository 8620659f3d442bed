#pragma once
// Runs the coroutines and delayed calls of a game. Each task belongs to an
// owner object and is dropped, unrun, once the owner reads as destroyed.
// Frame order: fixed-step waits resume after each physics step; then, after
// OnFrame, game-time tasks and calls, then real-time ones; end-of-frame waits
// at the end of the frame.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

namespace Vessik::Engine {

struct TaskRecord {
  std::uint64_t id = 0;
  std::shared_ptr<const LifeToken> ownerToken;
  const Object* owner = nullptr;
  std::coroutine_handle<Coroutine::promise_type> handle;
  bool finished = false;
  bool running = false;
};

using TaskId = std::uint64_t;

class TaskScheduler {
 public:
  ~TaskScheduler() { Clear(); }
  // Ends every task and call at once.
  void Clear();

  // Runs `routine` up to its first wait; returns its id (finished ones too).
  TaskId Start(const Object& owner, Coroutine routine);
  std::shared_ptr<TaskRecord> StartChild(const TaskRecord& parent, Coroutine routine);
  void Stop(TaskId id);
  void StopAll(const Object& owner);
  bool IsRunning(TaskId id) const;

  // Calls `call` once after `seconds`, then every `repeatSeconds` when that is given.
  TaskId Delay(const Object& owner, double seconds, TimeBase base, std::function<void()> call,
               double repeatSeconds = -1);
  // Calls `call` once after `seconds` unless `subject` is destroyed first. It
  // is no delayed call of `subject`: cancelling those leaves it standing.
  void DelayWhileAlive(const Object& subject, double seconds, TimeBase base, std::function<void()> call);
  void CancelCall(TaskId id);
  void CancelCalls(const Object& owner);
  bool HasCalls(const Object& owner) const;

  void RunPhysicsStep();
  void RunFrame();
  void RunEndOfFrame();
  long PhysicsStepCount() const { return physicsSteps; }

 private:
  struct DelayedCall {
    TaskId id;
    std::shared_ptr<const LifeToken> ownerToken;
    const Object* owner;
    TimeBase base;
    double due;
    double repeat;
    std::function<void()> call;
    long setOnFrame;
    bool cancelled = false;
  };

  std::shared_ptr<TaskRecord> Launch(std::shared_ptr<const LifeToken> token, const Object* owner, Coroutine routine);
  void Resume(TaskRecord& task);
  bool IsReady(const TaskRecord& task, TimeBase group) const;
  void RunTasks(TimeBase group);
  void ResumeParentsOfFinishedChildren();
  void RunCalls(TimeBase group);
  void StopRecord(TaskRecord& task);
  void Purge();

  std::vector<std::shared_ptr<TaskRecord>> tasks;
  std::vector<DelayedCall> calls;
  TaskId nextId = 1;
  long physicsSteps = 0;
};

}  // namespace Vessik::Engine
