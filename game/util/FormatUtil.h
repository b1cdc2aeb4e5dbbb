// Short on-screen texts for counts of seconds (countdowns, durations) and amounts of coins or
// points (grouped digits, or a K/M/B/T short form). Stateless: every function is pure.
#pragma once

#include <cstdint>
#include <string>

class FormatUtil {
 public:
  // "1D 0H", "01H 02M", "03:00", "00:59"; with isOnlineRW, "01:02:05", "00:03:00", "00:00:59".
  // A negative count reads as 0 (a countdown that has run out).
  static std::string FormatTime(int64_t timeSecond, bool isOnlineRW);
  // Hours:minutes:seconds, hours not split into days ("25:01:01"); negative counts read as 0.
  static std::string FormatTimeDetail(int64_t timeSecond);
  // "1,234,567"; negative amounts read as 0.
  static std::string FormatMoneyDetail(int64_t money);
  // "12.3K", "1.2M", "1000B": compared and divided in single precision, one decimal rounded down.
  static std::string FormatMoney(int64_t money);
  static std::string FormatHighScore(int64_t score);
  // Rounds down to one decimal place: floor(f * 10) / 10.
  static float Floor2(float f);

  // The digits of a float with a decimal point and no exponent, shortest form that reads back.
  static std::string PlainDecimal(float value);
  static std::string PlainDecimal(double value);
};
