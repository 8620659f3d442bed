/*
 * Runs work on its own thread and hands completion to the main thread through a locked flag that
 * Update polls.
 */
#include "foundation/ThreadedJob.h"

namespace Vessik::Core {

ThreadedJob::~ThreadedJob() { Abort(); }

void ThreadedJob::Start() {
  m_Thread = std::jthread([this](std::stop_token stop) {
    ThreadFunction(stop);
    SetDone();
  });
}

void ThreadedJob::Abort() {
  // Set even when the work has already returned, so a later Update does not run a pending
  // finishing step.
  aborted = true;
  if (!m_Thread.joinable()) return;
  m_Thread.request_stop();
  m_Thread.join();
}

bool ThreadedJob::IsDone() const {
  std::lock_guard lock(m_Handle);
  return m_IsDone;
}

void ThreadedJob::SetDone() {
  std::lock_guard lock(m_Handle);
  m_IsDone = true;
}

bool ThreadedJob::Update() {
  if (finished) return true;
  if (aborted || !IsDone()) return false;
  if (m_Thread.joinable()) m_Thread.join();
  OnFinished();
  finished = true;
  return true;
}

}  // namespace Vessik::Core
