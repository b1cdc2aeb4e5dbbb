// A calendar date (year, month, day) for the daily board: read from and written as "YYYY-MM-DD",
// counted in days so that consecutive dates differ by one, and today's date from the clock or as
// fixed by the driver's --today.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct CalendarDate {
  int year = 1970, month = 1, day = 1;

  // A date spelled exactly "YYYY-MM-DD" that exists in the calendar (years 1970 to 9999).
  static std::optional<CalendarDate> Parse(std::string_view text);
  // Days since 1970-01-01, and back.
  long DayNumber() const;
  static CalendarDate FromDayNumber(long days);
  CalendarDate AddDays(long days) const { return FromDayNumber(DayNumber() + days); }
  // "2026-12-30".
  std::string Text() const;
  // "Dec 30", "1er janv.", in the language in use.
  std::string ShortText() const;
  // The same inside a title in capitals: "DEC 30", "1er JANV." (the month capitalised, the day as
  // a date writes it).
  std::string ShortTitle() const;
  // "DECEMBER 2026", in the language in use.
  std::string MonthTitle() const;
  static int DaysInMonth(int year, int month);
  // 0 for Monday … 6 for Sunday.
  int Weekday() const;

  // The local date of the device's clock, unless a date has been fixed.
  static CalendarDate Today();
  // Fixes today's date for the rest of the run (the driver's --today); nothing goes back to the
  // clock until the next boot.
  static void FixToday(std::optional<CalendarDate> date);

  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};
