/*
 * Runs coroutines and delayed calls, each tied to the life token of an object. A co_await stores a
 * Wait on the coroutine's promise, and later passes test the waits and resume the tasks whose wait
 * is met. RunFrame serves game time and then real time; physics steps and the end of the frame
 * have passes of their own. Stopping or cancelling only sets a flag, since it can happen while a
 * task or call is running; Purge removes the flagged entries after each of these passes.
 */
#include "platform/engine/TaskScheduler.h"

#include <algorithm>

#include "platform/engine/Game.h"
#include "platform/engine/Guard.h"

namespace Vessik::Engine {

namespace {
bool Alive(const std::shared_ptr<const LifeToken>& token) { return token && token->alive; }
}  // namespace

// ---- promise ----

void Coroutine::promise_type::unhandled_exception() {
  // The bare throw rethrows the exception in flight, so Guarded meets it like one from an ordinary
  // call.
  Guarded("coroutine", [] { throw; });
}

void Coroutine::promise_type::SetWait(Wait next) {
  // The frame stamp keeps RunTasks from ending a wait in the frame that set it. A physics wait
  // uses `until` for the step count at this moment instead of a time.
  next.setOnFrame = Time::FrameNumber();
  if (next.kind == Wait::Kind::PhysicsStep) next.until = static_cast<double>(Game::Current().Tasks().PhysicsStepCount());
  wait = std::move(next);
}

namespace {
Wait MakeWait(Wait::Kind kind, double until = 0, std::function<bool()> condition = {}) {
  Wait wait;
  wait.kind = kind;
  wait.until = until;
  wait.condition = std::move(condition);
  return wait;
}
}  // namespace

auto Coroutine::promise_type::await_transform(GameSeconds w) -> WaitAwaiter {
  // Stored as an absolute time on the game clock: 2.5 seconds awaited at 10.0 gives 12.5.
  return {*this, MakeWait(Wait::Kind::GameSeconds, Time::GameTimePrecise() + w.seconds)};
}
auto Coroutine::promise_type::await_transform(RealSeconds w) -> WaitAwaiter {
  return {*this, MakeWait(Wait::Kind::RealSeconds, Time::RealTimePrecise() + w.seconds)};
}
auto Coroutine::promise_type::await_transform(NextFrame) -> WaitAwaiter { return {*this, MakeWait(Wait::Kind::NextFrame)}; }
auto Coroutine::promise_type::await_transform(NextPhysicsStep) -> WaitAwaiter {
  return {*this, MakeWait(Wait::Kind::PhysicsStep)};
}
auto Coroutine::promise_type::await_transform(EndOfFrame) -> WaitAwaiter {
  return {*this, MakeWait(Wait::Kind::EndOfFrame)};
}
auto Coroutine::promise_type::await_transform(Until w) -> WaitAwaiter {
  return {*this, MakeWait(Wait::Kind::Until, 0, std::move(w.condition))};
}
auto Coroutine::promise_type::await_transform(AsLongAs w) -> WaitAwaiter {
  // Becomes an Until with the condition negated, so IsReady has one kind of condition to test.
  return {*this, MakeWait(Wait::Kind::Until, 0, [c = std::move(w.condition)] { return !c(); })};
}
auto Coroutine::promise_type::await_transform(Coroutine child) -> ChildAwaiter {
  // The child starts right here and runs to its first wait before the parent suspends.
  return {*this, Game::Current().Tasks().StartChild(*record, std::move(child))};
}

// A child that ended without waiting does not suspend its parent, which goes on in the same frame.
bool Coroutine::promise_type::ChildAwaiter::await_ready() const noexcept { return !child || child->finished; }

bool Coroutine::promise_type::ChildAwaiter::await_suspend(std::coroutine_handle<>) {
  Wait next = MakeWait(Wait::Kind::Child);
  // Keeps the child's record alive for as long as the wait refers to it, and lets StopRecord reach
  // the child through its parent.
  next.child = child;
  promise.SetWait(std::move(next));
  return true;
}

// ---- scheduler ----

void TaskScheduler::Clear() {
  for (auto& task : tasks) {
    if (task->handle) task->handle.destroy();
    task->handle = {};
    // Records are shared, so anyone still holding one sees it as finished.
    task->finished = true;
  }
  tasks.clear();
  calls.clear();
}

TaskId TaskScheduler::Start(const Object& owner, Coroutine routine) {
  return Launch(owner.Token(), &owner, std::move(routine))->id;
}

std::shared_ptr<TaskRecord> TaskScheduler::StartChild(const TaskRecord& parent, Coroutine routine) {
  // The child takes over the parent's owner and token, so StopAll or the owner's death ends both.
  return Launch(parent.ownerToken, parent.owner, std::move(routine));
}

std::shared_ptr<TaskRecord> TaskScheduler::Launch(std::shared_ptr<const LifeToken> token, const Object* owner,
                                                  Coroutine routine) {
  auto task = std::make_shared<TaskRecord>();
  task->id = nextId++;
  task->ownerToken = std::move(token);
  task->owner = owner;
  task->handle = routine.Take();
  // An empty routine gives a finished record that never enters the list, so IsRunning is false for
  // its id.
  if (!task->handle) {
    task->finished = true;
    return task;
  }
  // Set before the first resume, because awaiting a child reads it. The task is also listed before
  // it runs, so its own body can already find or stop it.
  task->handle.promise().record = task.get();
  tasks.push_back(task);
  Resume(*task);
  return task;
}

void TaskScheduler::Resume(TaskRecord& task) {
  // While set, nested passes do not resume the task again and Purge does not destroy the frame
  // being executed.
  task.running = true;
  task.handle.resume();
  task.running = false;
  if (task.handle.done()) task.finished = true;
}

void TaskScheduler::StopRecord(TaskRecord& task) {
  if (task.finished) return;
  task.finished = true;
  // Stopping a task also stops the child it waits for, and so on down the chain.
  if (auto child = task.handle ? task.handle.promise().wait.child : nullptr) StopRecord(*child);
}

void TaskScheduler::Stop(TaskId id) {
  for (auto& task : tasks) {
    if (task->id == id) StopRecord(*task);
  }
}

void TaskScheduler::StopAll(const Object& owner) {
  for (auto& task : tasks) {
    if (task->owner == &owner) StopRecord(*task);
  }
}

bool TaskScheduler::IsRunning(TaskId id) const {
  return std::any_of(tasks.begin(), tasks.end(), [&](const auto& t) { return t->id == id && !t->finished; });
}

TaskId TaskScheduler::Delay(const Object& owner, double seconds, TimeBase base, std::function<void()> call,
                            double repeatSeconds) {
  TaskId id = nextId++;
  // Records the frame as well as the due time, so even a delay of zero waits for a later frame.
  calls.push_back(DelayedCall{id, owner.Token(), &owner, base, Time::Now(base) + seconds, repeatSeconds,
                              std::move(call), Time::FrameNumber()});
  return id;
}

void TaskScheduler::DelayWhileAlive(const Object& subject, double seconds, TimeBase base, std::function<void()> call) {
  // With a null owner, CancelCalls and HasCalls never match this call, and its id is not handed
  // out. It ends by running once or with the subject's life.
  calls.push_back(DelayedCall{nextId++, subject.Token(), nullptr, base, Time::Now(base) + seconds, -1, std::move(call),
                              Time::FrameNumber()});
}

void TaskScheduler::CancelCall(TaskId id) {
  for (auto& call : calls) {
    // Flagged rather than erased, because an action run by RunCalls may cancel calls and erasing
    // would shift the indexes of that loop.
    if (call.id == id) call.cancelled = true;
  }
}

void TaskScheduler::CancelCalls(const Object& owner) {
  for (auto& call : calls) {
    if (call.owner == &owner) call.cancelled = true;
  }
}

bool TaskScheduler::HasCalls(const Object& owner) const {
  return std::any_of(calls.begin(), calls.end(),
                     [&](const DelayedCall& c) { return c.owner == &owner && !c.cancelled && Alive(c.ownerToken); });
}

bool TaskScheduler::IsReady(const TaskRecord& task, TimeBase group) const {
  const Wait& wait = task.handle.promise().wait;
  if (wait.kind == Wait::Kind::PhysicsStep || wait.kind == Wait::Kind::EndOfFrame) return false;
  // The real-time group takes only RealSeconds and the game group everything else, so conditions
  // and child waits are not tested twice in a frame.
  if ((wait.kind == Wait::Kind::RealSeconds) != (group == TimeBase::Real)) return false;
  if (Time::FrameNumber() <= wait.setOnFrame) return false;
  switch (wait.kind) {
    case Wait::Kind::NextFrame: return true;
    case Wait::Kind::GameSeconds: return Time::GameTimePrecise() >= wait.until;
    case Wait::Kind::RealSeconds: return Time::RealTimePrecise() >= wait.until;
    case Wait::Kind::Until: return wait.condition();
    case Wait::Kind::Child: return !wait.child || wait.child->finished;
    default: return false;
  }
}

void TaskScheduler::RunTasks(TimeBase group) {
  // Tasks started during the pass lie beyond this count; Launch has already run them to their
  // first wait.
  const std::size_t count = tasks.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy of the shared pointer, since resuming may start tasks and reallocate the list.
    auto task = tasks[i];
    if (task->finished || task->running) continue;
    if (!Alive(task->ownerToken)) {
      task->finished = true;
      continue;
    }
    bool ready = false;
    if (!Guarded("coroutine wait condition", [&] { ready = IsReady(*task, group); })) task->finished = true;
    if (ready) Resume(*task);
  }
  ResumeParentsOfFinishedChildren();
}

void TaskScheduler::ResumeParentsOfFinishedChildren() {
  // A child that ended in this pass hands over to its parent in the same
  // frame, however deep the nesting.
  for (bool resumed = true; resumed;) {
    resumed = false;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
      auto task = tasks[i];
      if (task->finished || task->running || !Alive(task->ownerToken)) continue;
      const Wait& wait = task->handle.promise().wait;
      if (wait.kind != Wait::Kind::Child || !wait.child || !wait.child->finished) continue;
      // A task resumed here and waiting again carries this frame's stamp, so it is not resumed
      // twice and the loop comes to an end.
      if (Time::FrameNumber() <= wait.setOnFrame) continue;
      Resume(*task);
      resumed = true;
    }
  }
}

void TaskScheduler::RunCalls(TimeBase group) {
  const std::size_t count = calls.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto& call = calls[i];
    if (call.cancelled || call.base != group) continue;
    if (!Alive(call.ownerToken)) {
      call.cancelled = true;
      continue;
    }
    if (Time::FrameNumber() <= call.setOnFrame || Time::Now(group) < call.due) continue;
    auto action = call.call;  // the list may grow while it runs
    if (call.repeat < 0) {
      call.cancelled = true;
    } else {
      // Keeps the rhythm when a call is slightly late: due 10, repeat 1, run at 10.2 gives 11.
      // After a long stall, run at 20, it gives 19, so the runs missed from 11 to 18 are dropped.
      call.due = std::max(call.due + call.repeat, Time::Now(group) - call.repeat);
      call.setOnFrame = Time::FrameNumber();
    }
    // Comes last because the action may add calls and leave the `call` reference dangling.
    Guarded("delayed call", action);
  }
}

void TaskScheduler::RunPhysicsStep() {
  ++physicsSteps;
  const std::size_t count = tasks.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto task = tasks[i];
    if (task->finished || task->running || !Alive(task->ownerToken)) continue;
    const Wait& wait = task->handle.promise().wait;
    // The counter has already gone up: a wait that stored 7 resumes at step 8, while one set
    // during step 8 stores 8 and waits for step 9.
    if (wait.kind == Wait::Kind::PhysicsStep && physicsSteps > static_cast<long>(wait.until)) Resume(*task);
  }
  Purge();
}

void TaskScheduler::RunFrame() {
  RunTasks(TimeBase::Game);
  RunCalls(TimeBase::Game);
  RunTasks(TimeBase::Real);
  RunCalls(TimeBase::Real);
  Purge();
}

void TaskScheduler::RunEndOfFrame() {
  const std::size_t count = tasks.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto task = tasks[i];
    if (task->finished || task->running || !Alive(task->ownerToken)) continue;
    // No frame check here, so a wait set earlier in this frame ends with it. A task that waits
    // again during this pass is not visited twice and resumes at the next end of frame.
    if (task->handle.promise().wait.kind == Wait::Kind::EndOfFrame) Resume(*task);
  }
  Purge();
}

void TaskScheduler::Purge() {
  for (auto& task : tasks) {
    if (!Alive(task->ownerToken)) task->finished = true;
  }
  std::erase_if(tasks, [](const std::shared_ptr<TaskRecord>& task) {
    // A task stopped from inside its own body stays until a later purge, after it has suspended or
    // returned.
    if (!task->finished || task->running) return false;
    task->handle.destroy();
    task->handle = {};
    return true;
  });
  std::erase_if(calls, [](const DelayedCall& c) { return c.cancelled || !Alive(c.ownerToken); });
}

}  // namespace Vessik::Engine
