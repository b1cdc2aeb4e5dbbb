/*
 * Checks and converts dates between spelled text, year-month-day fields and a day count, and finds
 * today's date. Text passes through Digits and DaysInMonth before it becomes a date, while day
 * arithmetic rests on DayNumber and FromDayNumber undoing each other. Today prefers a date held in
 * the engine's context, set by FixToday, over the clock.
 */
#include "game/progress/CalendarDate.h"

#include <array>
#include <cstdio>
#include <ctime>

#include "engine/core/Context.h"
#include "game/lang/Language.h"
#include "game/lang/LocaleFormat.h"

namespace {

// The date the run has fixed, if any: the run's (a new boot reads the clock again).
struct FixedToday {
  std::optional<CalendarDate> date;
};

// Indexes without a bounds check, so Parse tests the length first; on failure out may hold the
// digits read so far.
bool Digits(std::string_view text, std::size_t from, std::size_t count, int& out) {
  out = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

std::optional<CalendarDate> CalendarDate::Parse(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  CalendarDate date;
  if (!Digits(text, 0, 4, date.year) || !Digits(text, 5, 2, date.month) || !Digits(text, 8, 2, date.day))
    return std::nullopt;
  if (date.year < 1970 || date.month < 1 || date.month > 12) return std::nullopt;
  // The month is checked before this, because DaysInMonth uses it as a table index.
  if (date.day < 1 || date.day > DaysInMonth(date.year, date.month)) return std::nullopt;
  return date;
}

int CalendarDate::DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// The proleptic Gregorian day count (H. Hinnant's days_from_civil).
long CalendarDate::DayNumber() const {
  // Years are counted from March, which puts the leap day last: 1970-01-01 gives y 1969, era 4,
  // yoe 369, doy 306, and in the end day 0.
  const long y = year - (month <= 2 ? 1 : 0);
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CalendarDate CalendarDate::FromDayNumber(long days) {
  days += 719468;
  // Subtracting 146096 first makes the division round down for negative counts, so doe stays
  // within 0 to 146096.
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const long doe = days - era * 146097;
  // The corrections take out leap days: doe 1460, the last day of a fourth year, gives 1459 / 365
  // = 3, where a plain division would give 4.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  CalendarDate date;
  date.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  date.year = static_cast<int>(yoe + era * 400 + (date.month <= 2 ? 1 : 0));
  return date;
}

std::string CalendarDate::Text() const {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::string CalendarDate::ShortText() const {
  return Tr("date.short", {{"month", Tr("month.short." + std::to_string(month))}, {"day", LocaleFormat::Day(day)}});
}

std::string CalendarDate::ShortTitle() const {
  return Tr("date.short", {{"month", LocaleFormat::Upper(Tr("month.short." + std::to_string(month)))},
                           {"day", LocaleFormat::Day(day)}});
}

std::string CalendarDate::MonthTitle() const {
  return Tr("date.month", {{"month", Tr("month." + std::to_string(month))}, {"year", std::to_string(year)}});
}

// 1970-01-01 was a Thursday.
int CalendarDate::Weekday() const { return static_cast<int>(((DayNumber() % 7) + 7 + 3) % 7); }

// An empty date makes Today read the clock.
void CalendarDate::FixToday(std::optional<CalendarDate> date) { engine::Context::Get<FixedToday>().date = date; }

CalendarDate CalendarDate::Today() {
  if (const FixedToday* fixed = engine::Context::Find<FixedToday>(); fixed && fixed->date) return *fixed->date;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  CalendarDate date;
  // The C library counts tm_year from 1900 and tm_mon from 0.
  date.year = local.tm_year + 1900;
  date.month = local.tm_mon + 1;
  date.day = local.tm_mday;
  return date;
}
