// How the language in use writes numbers and dates: digit grouping, the week's first day, the
// ordinal first of a month, and capitals for any script the tables use. A small table of the eight
// languages (and the few regions that change the week) rather than ICU: four facts a language,
// where ICU's data would add megabytes to the download.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class LocaleFormat {
 public:
  // `value` with its digits grouped as the language writes it: 12,512 (en, ja), 12.512 (es, de,
  // it, pt), 12 512 with a no-break space (fr, ru); Spanish leaves four digits ungrouped (1234).
  static std::string Number(std::int64_t value);
  // The first day of the week, 0 Monday … 6 Sunday: Sunday in the United States, Brazil, Japan
  // and the other regions that start their calendars on it, Monday elsewhere. The region comes
  // from the system's locale when it names the language in use (en_US, pt_BR, pt_PT), else the
  // language's most spoken one (en: US, pt: BR).
  static int FirstWeekday();
  // The weekday (0 Monday … 6 Sunday) shown in column `column` (0 … 6) of a calendar.
  static int WeekdayInColumn(int column) { return (column + FirstWeekday()) % 7; }
  // The day of the month as a date writes it: "1er" (fr), "1º" (it, pt), else the number.
  static std::string Day(int day);
  // `text` in capitals (Latin, Latin-1, Latin Extended-A, Greek and Cyrillic letters); other
  // characters as they are.
  static std::string Upper(std::string_view text);

  // The locales the system prefers (one, or a list joined by ':'), read for the region; set by
  // the boot's language choice.
  static void SetSystemLocales(std::string locales) { SystemLocales() = std::move(locales); }
  // The region (upper-case, "US", "BR") the first of the system's locales of `language` names,
  // or empty.
  static std::string Region(std::string_view language);

 private:
  static std::string& SystemLocales();
};
