/*
 * Gives the current time from a replaceable source, falling back to the system clock when none is
 * set, and formats epoch seconds as UTC text.
 */
#include "sdk/config/WallClock.h"

#include <cstdio>
#include <ctime>

namespace sdk {
namespace {
std::function<WallClock::TimePoint()>& Source() {
  static std::function<WallClock::TimePoint()> source;
  return source;
}
}  // namespace

WallClock::TimePoint WallClock::Now() {
  auto& source = Source();
  return source ? source() : std::chrono::system_clock::now();
}

std::int64_t WallClock::NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

void WallClock::SetSource(std::function<TimePoint()> source) { Source() = std::move(source); }

std::string WallClock::FormatUtc(std::int64_t secondsSinceEpoch) {
  std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm parts{};
  // Fills the caller's struct rather than a shared static one. tm_year counts from 1900 and tm_mon
  // from 0, so second 0 prints as 1970-01-01T00:00:00Z.
  gmtime_r(&t, &parts);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", parts.tm_year + 1900, parts.tm_mon + 1,
                parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
  return buf;
}

}  // namespace sdk
