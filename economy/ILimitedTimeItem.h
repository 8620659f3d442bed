#pragma once
// An offer with a countdown. Its remaining time is its length in seconds
// less the whole seconds since the offer's recorded start; the item ticks
// once a second, and a listener (a countdown label) hears every tick while
// it keeps the returned connection.
#include <cstdint>
#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace Vessik::Economy {

class ILimitedTimeItem {
 public:
  virtual ~ILimitedTimeItem() = default;
  virtual std::int32_t GetRemainingTime() const = 0;  // the offer's length, seconds
  virtual void SetRemainingTime(std::int32_t value) = 0;
  // Seconds left now; negative once the offer has run out.
  virtual std::int32_t GetCalculatedRemainingTime() const = 0;
  [[nodiscard]] virtual Engine::Connection SetRemainingTimeChangedAction(const Engine::Object& owner,
                                                                         std::function<void()> action) = 0;
  // Ends a listener's subscription.
  virtual void RemoveRemainingTimeChangedAction(Engine::Connection& connection) { connection.Disconnect(); }
};

}  // namespace Vessik::Economy
