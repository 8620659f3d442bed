/*
 * Keeps a window start and a count, in memory and in a file. Reading the count or recording a
 * video first goes through RenewWindow, which may move a damaged start or zero an outdated count;
 * a new count then goes through SetCounter, which raises the event before it saves. Load and Write
 * share one field order and must change together.
 */
#include "economy/VideoAllowanceLog.h"

#include "economy/FutureMoment.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

namespace Vessik::Economy {

void VideoAllowanceLog::OnEnabled() {
  _rewardedAdWatchedTime = Engine::Clock::NowUtc();
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
    _rewardedAdWatchedTime = reader.ReadDateTime();
    _counter = reader.ReadInt32();
  });
  RenewWindow();
}

void VideoAllowanceLog::RenewWindow() {
  Engine::DateTime now = Engine::Clock::NowUtc();
  if (IsDamagedFutureMoment(_rewardedAdWatchedTime, now)) {
    Engine::Log::Warning("The video window of {} starts more than a day ahead of now; it starts now", Name());
    _rewardedAdWatchedTime = now;
    Save([this](Engine::BinaryWriter& writer) { Write(writer); });
  }
  // The zero test keeps repeated reads of an ended window from raising the event and saving each
  // time.
  if (_counter != 0 && WindowEndedBy(now)) SetCounter(0);
}

std::int32_t VideoAllowanceLog::Counter() {
  RenewWindow();
  return _counter;
}

void VideoAllowanceLog::SetCounter(std::int32_t value) {
  _counter = value;
  CountChanged();
  Save([this](Engine::BinaryWriter& writer) { Write(writer); });
}

void VideoAllowanceLog::SetLastRewardedAdWatchedTime(Engine::DateTime time) {
  RenewWindow();
  if (WindowEndedBy(time)) {
    _rewardedAdWatchedTime = time;
    // Assigned directly, so the event and the save come once, from SetCounter below, with the
    // count already 1.
    _counter = 0;
  }
  SetCounter(_counter + 1);
}

void VideoAllowanceLog::Reset() {
  _rewardedAdWatchedTime = Engine::Clock::NowUtc();
  _counter = 0;
  Save([this](Engine::BinaryWriter& writer) { Write(writer); });
}

void VideoAllowanceLog::Write(Engine::BinaryWriter& writer) const {
  writer.WriteDateTime(_rewardedAdWatchedTime);
  writer.WriteInt32(_counter);
}

}  // namespace Vessik::Economy
