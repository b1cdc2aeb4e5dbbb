/*
 * Turns counts of seconds and amounts into short texts. The time functions raise negative counts
 * to 0, cut them into units by integer division and pad to two digits, except in the day form; the
 * amount functions either group all digits or divide by a scale and add its suffix.
 */
#include "game/util/FormatUtil.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/FloatText.h"

namespace {

constexpr int64_t kDay = 86400, kHour = 3600, kMinute = 60;

std::string TwoDigits(int64_t value) {
  std::string text = std::to_string(value);
  if (text.size() == 1) return "0" + text;
  return text;
}

struct Clock {
  int64_t days = 0, hours = 0, minutes = 0, seconds = 0;
};

// Each unit is taken out of t before the next is computed: 90061 gives 1 day, 1 hour, 1 minute and
// 1 second.
Clock Split(int64_t t) {
  Clock c;
  if (t >= kDay) {
    c.days = t / kDay;
    t -= c.days * kDay;
  }
  c.hours = t / kHour;
  t -= c.hours * kHour;
  c.minutes = t / kMinute;
  c.seconds = t - c.minutes * kMinute;
  return c;
}

// Inserts "," between groups of three digits counted from the right.
std::string Grouped(const std::string& digits) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where a multiple of three digits remains: in "1234567" before the 2 (six
    // left) and the 5 (three left). The test i > 0 keeps "123456" from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

std::string FormatUtil::FormatTime(int64_t timeSecond, bool isOnlineRW) {
  Clock c = Split(timeSecond < 0 ? 0 : timeSecond);
  // Tested first, so from one day up isOnlineRW makes no difference and minutes and seconds are
  // dropped: 90000 reads "1D 1H".
  if (c.days >= 1) return std::to_string(c.days) + "D " + std::to_string(c.hours) + "H";
  std::string s = TwoDigits(c.seconds), m = TwoDigits(c.minutes), h = TwoDigits(c.hours);
  if (c.hours == 0 && c.minutes == 0) return (isOnlineRW ? "00:00:" : "00:") + s;
  if (c.hours == 0) return (isOnlineRW ? "00:" : "") + m + ":" + s;
  if (isOnlineRW) return h + ":" + m + ":" + s;
  return h + "H " + m + "M";
}

std::string FormatUtil::FormatTimeDetail(int64_t timeSecond) {
  int64_t t = timeSecond < 0 ? 0 : timeSecond;
  int64_t hours = t / kHour;
  t -= hours * kHour;
  int64_t minutes = t / kMinute;
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(t - minutes * kMinute);
}

std::string FormatUtil::FormatMoneyDetail(int64_t money) { return Grouped(std::to_string(money < 0 ? 0 : money)); }

std::string FormatUtil::FormatMoney(int64_t money) {
  struct Scale {
    int64_t divisor;
    const char* suffix;
  };
  static constexpr Scale kScales[] = {{1000000000000, "T"}, {1000000000, "B"}, {1000000, "M"}, {1000, "K"}};
  float f = static_cast<float>(money);
  for (const Scale& scale : kScales) {
    // The first scale reached wins, so the table must stay in falling order. 12345 gives 12.345,
    // cut to "12.3K". One trillion becomes 999999995904 as a float, misses "T" and reads "1000B".
    // Negative amounts reach no scale and are printed undivided.
    if (static_cast<double>(f) >= static_cast<double>(scale.divisor))
      return PlainDecimal(Floor2(f / static_cast<float>(scale.divisor))) + scale.suffix;
  }
  return PlainDecimal(Floor2(f));
}

std::string FormatUtil::FormatHighScore(int64_t score) {
  // The short form starts at five digits: 9999 reads "9,999" and 10000 reads "10K".
  return score > 9999 ? FormatMoney(score) : FormatMoneyDetail(score);
}

float FormatUtil::Floor2(float f) {
  float tenths = std::floor(f * 10.0f);
  return tenths / 10.0f;
}

std::string FormatUtil::PlainDecimal(float value) { return engine::FloatToPlainText(value); }
std::string FormatUtil::PlainDecimal(double value) { return engine::DoubleToPlainText(value); }
