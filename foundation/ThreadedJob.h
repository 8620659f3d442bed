#pragma once
// Work on a thread of its own, finished on the main thread: Start runs the
// work on a new thread; Update, called once a frame on the main thread, runs
// the finishing step once, after the work returned. Abort asks the work to
// stop (through its stop token), waits for the thread and drops the
// finishing step; the thread is always joined, never killed.
#include <mutex>
#include <stop_token>
#include <thread>

namespace Vessik::Core {

class ThreadedJob {
 public:
  ThreadedJob() = default;
  ThreadedJob(const ThreadedJob&) = delete;
  ThreadedJob& operator=(const ThreadedJob&) = delete;
  virtual ~ThreadedJob();  // aborts a job still running

  void Start();
  void Abort();
  bool IsDone() const;
  // True once the finishing step has run (never after an abort).
  bool Update();

 protected:
  virtual void ThreadFunction(std::stop_token stop) = 0;
  virtual void OnFinished() = 0;

 private:
  void SetDone();

  mutable std::mutex m_Handle;  // guards m_IsDone
  bool m_IsDone = false;
  bool finished = false;  // main thread only
  bool aborted = false;   // main thread only
  std::jthread m_Thread;
};

}  // namespace Vessik::Core
