/*
 * Fetches a web server's reply headers and turns the Date header into a local time for a callback.
 * The parser accepts one fixed-width form, so text of another shape gives no time rather than a
 * guess. A missing server, a failed request and an unreadable date all reach the callback as an
 * empty value; with no server set it is called before GetCurrentTime returns.
 */
#include "foundation/InternetTime.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "platform/engine/Log.h"
#include "platform/net/WebClient.h"

namespace Vessik::Core {

namespace {
constexpr std::array<std::string_view, 12> Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Succeeds only when the whole text is used up: from_chars stops at the first character that is no
// digit, so "1x" reads 1 but ends early and is refused.
bool Number(std::string_view text, int& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::optional<Engine::DateTime> InternetTime::ParseDate(std::string_view header) {
  // The one form replies use: "Www, DD Mmm YYYY HH:MM:SS GMT".
  if (header.size() != 29 || header[3] != ',' || header.substr(25) != " GMT") return std::nullopt;
  int day = 0, year = 0, hour = 0, minute = 0, second = 0;
  // Positions are counted from 0: in "Mon, 04 Jan 2027 11:52:50 GMT" the day is at 5, the month at
  // 8, the year at 12 and the time at 17, 20 and 23. The length check above keeps each substr in
  // range.
  if (!Number(header.substr(5, 2), day) || !Number(header.substr(12, 4), year) || header[19] != ':' ||
      header[22] != ':' || !Number(header.substr(17, 2), hour) || !Number(header.substr(20, 2), minute) ||
      !Number(header.substr(23, 2), second)) {
    return std::nullopt;
  }
  auto month = std::find(Months.begin(), Months.end(), header.substr(8, 3));
  if (month == Months.end()) return std::nullopt;
  if (day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60 || year < 1) return std::nullopt;
  // The index of "Jan" is 0, hence the + 1. Second 60, a leap second, passed the range check and
  // is stored as 59.
  auto moment = Engine::DateTime::FromParts(year, static_cast<int>(month - Months.begin()) + 1, day, hour, minute,
                                            std::min(second, 59), Engine::DateTimeKind::Utc);
  if (moment.Day() != day) return std::nullopt;  // a day its month has not
  return moment;
}

void InternetTime::GetCurrentTime(const InternetTimeSettings& settings, const Engine::Object& owner, Answer answer) {
  if (settings.server.empty()) {
    answer(std::nullopt);
    return;
  }
  // The callback is captured by copy because the reply arrives after this call has returned.
  Engine::Net::WebClient::Current().GetHeaders(settings.server, owner, [answer](const Engine::Net::TextRequest& reply) {
    if (!reply.succeeded) {
      Engine::Log::Warning("No internet time from {}: {}", reply.url, reply.error);
      return answer(std::nullopt);
    }
    auto date = reply.Header("Date");
    auto moment = date ? ParseDate(*date) : std::nullopt;
    if (!moment) return answer(std::nullopt);
    answer(moment->ToLocalTime());
  });
}

}  // namespace Vessik::Core
