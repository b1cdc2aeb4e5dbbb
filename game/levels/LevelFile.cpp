/*
 * Turns level text into a LevelInfo and back. Parse checks the document from the outside in, then
 * hands the array to ReadBottles, which converts each entry through EntryValue and fills the
 * bottles. The first problem ends the work, and its message goes out through Fail. Write stores
 * only the slots, so the counts are worked out again by the next Parse.
 */
#include "game/levels/LevelFile.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

namespace {

// The result is false in every case, so a caller can report and return in one statement; a null
// `error` drops the message.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// A decimal integer with optional surrounding spaces and sign, as numeric strings are written.
std::optional<long long> ParseDecimal(std::string_view text) {
  std::size_t i = 0, end = text.size();
  while (i < end && (text[i] == ' ' || text[i] == '\t')) ++i;
  while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Empty text, blanks or a lone sign leave no digit to read.
  if (i == end) return std::nullopt;
  long long value = 0;
  for (; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    // The cap keeps the next step at or below 10000019, so no length of text overflows, and a
    // capped value still fails the range check.
    value = std::min<long long>(value * 10 + (text[i] - '0'), 1000001);
  }
  return negative ? -value : value;
}

// The entry's value as the decimal integer its text spells, or nothing.
std::optional<long long> EntryValue(const nlohmann::ordered_json& entry) {
  // Values far outside the range are clamped so they stay outside it without overflowing.
  if (entry.is_number_unsigned())
    return static_cast<long long>(std::min<std::uint64_t>(entry.get<std::uint64_t>(), 1000001));
  // The unsigned test must come first, as is_number_integer also holds for unsigned numbers.
  if (entry.is_number_integer()) return std::max<long long>(entry.get<std::int64_t>(), -1000001);
  if (entry.is_number_float()) {
    double v = entry.get<double>();
    if (!std::isfinite(v) || v != std::floor(v)) return std::nullopt;
    // Clamping comes before the cast because casting a double that long long cannot hold is
    // undefined; 3.0 gives 3.
    return static_cast<long long>(std::clamp(v, -1000001.0, 1000001.0));
  }
  if (entry.is_string()) return ParseDecimal(entry.get_ref<const std::string&>());
  return std::nullopt;
}

// Needs NumBottle set and a size divisible by 4. On failure `level` stays partly filled, and Parse
// drops it.
bool ReadBottles(const nlohmann::ordered_json& ids, LevelInfo& level, std::string* error) {
  std::set<int> colours;
  for (std::size_t group = 0; group < ids.size() / 4; ++group) {
    std::array<int, 4> slots{};
    for (int k = 0; k < 4; ++k) {
      const auto& entry = ids[group * 4 + static_cast<std::size_t>(k)];
      auto value = EntryValue(entry);
      if (!value) return Fail(error, "entry " + std::to_string(group * 4 + k) + " is not a decimal integer");
      if (*value < 0 || *value > LevelFile::MAX_VALUE)
        return Fail(error, "entry " + std::to_string(group * 4 + k) + " is " + std::to_string(*value) +
                               ", outside 0 to " + std::to_string(LevelFile::MAX_VALUE));
      // The first entry of a group is the top slot.
      slots[static_cast<std::size_t>(3 - k)] = static_cast<int>(*value) - 1;
      if (*value != 0) colours.insert(static_cast<int>(*value));
    }
    // Entries 0,0,5,5 become slots 4,4,-1,-1 and pass; 5,0,5,5 become 4,4,-1,4 and are refused.
    for (int i = 1; i < 4; ++i)
      if (slots[static_cast<std::size_t>(i - 1)] == -1 && slots[static_cast<std::size_t>(i)] != -1)
        return Fail(error, "bottle " + std::to_string(group) + " has an empty slot below a unit");
    level.ColorsData.push_back(slots);
  }
  level.NumColor = static_cast<int>(colours.size());
  // A subtraction, not a count of empty bottles: 14 bottles with 12 colours give 2 wherever the
  // units lie.
  level.BlankBottle = level.NumBottle - level.NumColor;
  return true;
}

}  // namespace

std::optional<LevelInfo> LevelFile::Parse(std::string_view text, std::string* error) {
  auto refuse = [error](std::string message) -> std::optional<LevelInfo> {
    Fail(error, std::move(message));
    return std::nullopt;
  };
  if (text.size() > MAX_TEXT_BYTES) return refuse("larger than " + std::to_string(MAX_TEXT_BYTES / 1024) + " KiB");
  // With exceptions off, malformed text yields a discarded value, hence the test that follows.
  auto json = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
  if (json.is_discarded()) return refuse("not JSON");
  if (!json.is_object()) return refuse("not a JSON object");
  auto it = json.find("ids");
  if (it == json.end()) return refuse("no \"ids\"");
  if (!it->is_array()) return refuse("\"ids\" is not an array");
  const auto& ids = *it;
  if (ids.empty()) return refuse("\"ids\" is empty");
  if (ids.size() % 4 != 0) return refuse("\"ids\" has " + std::to_string(ids.size()) + " entries, not a multiple of 4");
  if (ids.size() / 4 > static_cast<std::size_t>(MAX_BOTTLES))
    return refuse("\"ids\" describes " + std::to_string(ids.size() / 4) + " bottles, more than " +
                  std::to_string(MAX_BOTTLES));
  LevelInfo level;
  level.NumBottle = static_cast<int>(ids.size() / 4);
  if (!ReadBottles(ids, level, error)) return std::nullopt;
  return level;
}

std::string LevelFile::Write(const LevelInfo& level) {
  nlohmann::ordered_json ids = nlohmann::ordered_json::array();
  // Adding 1 turns the empty -1 back into 0.
  for (const auto& bottle : level.ColorsData)
    for (int k = 3; k >= 0; --k) ids.push_back(bottle[static_cast<std::size_t>(k)] + 1);
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  doc["ids"] = std::move(ids);
  return doc.dump();
}
