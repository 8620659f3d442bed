#pragma once
// A threaded job made of two callbacks: the work, run on the job's thread
// (it should return soon after its stop token is set), and the finishing
// step, run on the main thread by Update.
#include <functional>
#include <utility>

#include "foundation/ThreadedJob.h"

namespace Vessik::Core {

class Job : public ThreadedJob {
 public:
  Job(std::function<void(std::stop_token)> threadAction, std::function<void()> finishedAction)
      : threadAction(std::move(threadAction)), finishedAction(std::move(finishedAction)) {}
  ~Job() override { Abort(); }  // before the callbacks go

 protected:
  void ThreadFunction(std::stop_token stop) override {
    if (threadAction) threadAction(stop);
  }
  void OnFinished() override {
    if (finishedAction) finishedAction();
  }

 private:
  std::function<void(std::stop_token)> threadAction;
  std::function<void()> finishedAction;
};

}  // namespace Vessik::Core
