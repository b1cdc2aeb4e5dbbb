// The device's date and time for the services that need it (notification fire times, event
// stamps). Tests and the headless driver replace the source so that time only moves when told.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace sdk {

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  static TimePoint Now();
  // Seconds since 1970-01-01 UTC.
  static std::int64_t NowSeconds();
  // An empty function restores the system clock.
  static void SetSource(std::function<TimePoint()> source);
  // "2024-05-01T08:30:00Z": UTC, whole seconds.
  static std::string FormatUtc(std::int64_t secondsSinceEpoch);
};

}  // namespace sdk
