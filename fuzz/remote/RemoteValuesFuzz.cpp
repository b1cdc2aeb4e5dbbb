// Feeds arbitrary bytes to the remote-value conversions and the remote document reader, and
// checks each conversion against an independent reading of the same text.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sdk/remoteconfig/ConfigValue.h"
#include "sdk/remoteconfig/RemoteDocument.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// An integer text: blanks, an optional sign, one digit or more, blanks; and within range.
std::optional<std::int64_t> ReferenceLong(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) b++;
  while (e > b && IsBlank(text[e - 1])) e--;
  std::string core = text.substr(b, e - b);
  std::size_t digits = (!core.empty() && (core[0] == '+' || core[0] == '-')) ? 1 : 0;
  if (core.size() == digits) return std::nullopt;
  for (std::size_t i = digits; i < core.size(); ++i)
    if (core[i] < '0' || core[i] > '9') return std::nullopt;
  errno = 0;
  long long v = std::strtoll(core.c_str(), nullptr, 10);
  if (errno == ERANGE) return std::nullopt;
  return v;
}

std::optional<bool> ReferenceBoolean(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (const char* t : {"1", "true", "t", "yes", "y", "on"})
    if (text == t) return true;
  for (const char* f : {"0", "false", "f", "no", "n", "off", ""})
    if (text == f) return false;
  return std::nullopt;
}

void CheckConversions(const std::string& text) {
  Check(sdk::ConfigValue::ParseLong(text) == ReferenceLong(text));
  Check(sdk::ConfigValue::ParseBoolean(text) == ReferenceBoolean(text));
  sdk::ConfigValue value(text);
  Check(value.LongValue() == ReferenceLong(text));
  (void)value.DoubleValue();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  CheckConversions(text);
  sdk::RemoteDocument doc = sdk::RemoteDocument::Parse(text);
  Check(doc.ok == doc.error.empty());
  if (doc.ok)
    for (auto& [key, value] : doc.values) CheckConversions(value);
  return 0;
}
