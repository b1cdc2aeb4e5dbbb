#include "game/state/DataGameXml.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include <rapidxml/rapidxml.hpp>

#include "engine/core/FloatText.h"

namespace {

// ---- writing ----

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
constexpr std::string_view kRootOpen =
    "<DataGame xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n";
constexpr std::string_view kRootClose = "</DataGame>";

void Indent(std::string& out, int level) { out.append(static_cast<std::size_t>(level) * 2, ' '); }

void Element(std::string& out, int level, std::string_view name, std::string_view text) {
  Indent(out, level);
  out += '<';
  out += name;
  out += '>';
  out += text;
  out += "</";
  out += name;
  out += ">\n";
}

std::string_view BoolText(bool value) { return value ? "true" : "false"; }

void IntElement(std::string& out, int level, std::string_view name, int value) {
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  Element(out, level, name, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// The shortest round-trip digits in plain decimal notation: "1e+02" becomes "100", "1.1e+02"
// "110", "2.5e-05" "0.000025" (at most 56 characters for a float).
std::string PlainDecimal(const std::string& text) {
  std::size_t e = text.find_first_of("eE");
  if (e == std::string::npos) return text;
  std::string digits;
  bool negative = false;
  int point = 0;  // digits before the decimal point
  bool seenPoint = false;
  for (std::size_t i = 0; i < e; ++i) {
    char c = text[i];
    if (c == '-') negative = true;
    else if (c == '.') seenPoint = true;
    else if (c >= '0' && c <= '9') {
      digits += c;
      if (!seenPoint) ++point;
    }
  }
  point += std::atoi(text.c_str() + e + 1);
  while (digits.size() > 1 && digits.back() == '0' && static_cast<int>(digits.size()) > point) digits.pop_back();
  std::string out;
  if (negative) out += '-';
  if (point <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-point), '0');
    out += digits;
  } else if (point >= static_cast<int>(digits.size())) {
    out += digits;
    out.append(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(point));
    out += '.';
    out += digits.substr(static_cast<std::size_t>(point));
  }
  return out;
}

// XML Schema spells the special floats INF, -INF and NaN; others are plain decimals.
std::string FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  return PlainDecimal(engine::FloatToText(value));
}

void FlagsElement(std::string& out, int level, std::string_view name, const std::vector<bool>& flags) {
  Indent(out, level);
  if (flags.empty()) {
    out += '<';
    out += name;
    out += " />\n";
    return;
  }
  out += '<';
  out += name;
  out += ">\n";
  for (bool flag : flags) Element(out, level + 1, "boolean", BoolText(flag));
  Indent(out, level);
  out += "</";
  out += name;
  out += ">\n";
}

// ---- reading ----

using Node = rapidxml::xml_node<char>;

std::string_view NameOf(const Node* node) { return {node->name(), node->name_size()}; }

std::string_view Trimmed(const Node* node) {
  std::string_view text(node->value(), node->value_size());
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<bool> ReadBool(const Node* node) {
  std::string_view text = Trimmed(node);
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

std::optional<int> ReadInt(const Node* node) {
  std::string_view text = Trimmed(node);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A level index: 0 to DataGame::MAX_LEVEL. A negative one would ask the generator for a negative
// bottle count; one near the largest int would overflow the level shown and the next level.
std::optional<int> ReadLevel(const Node* node) {
  auto value = ReadInt(node);
  if (!value || *value < 0 || *value > DataGame::MAX_LEVEL) return std::nullopt;
  return value;
}

// A count of coins, undos or wins: 0 to DataGame::MAX_COUNT, so additions never wrap.
std::optional<int> ReadCount(const Node* node) {
  auto value = ReadInt(node);
  if (!value || *value < 0 || *value > DataGame::MAX_COUNT) return std::nullopt;
  return value;
}

std::optional<float> ReadFloat(const Node* node) {
  std::string_view text = Trimmed(node);
  if (text == "INF") return std::numeric_limits<float>::infinity();
  if (text == "-INF") return -std::numeric_limits<float>::infinity();
  if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
  auto number = engine::ParseNumber(text);
  if (!number) return std::nullopt;
  // Past the largest float by more than half a step the number would round to infinity.
  constexpr float kLargest = std::numeric_limits<float>::max();
  constexpr double kRoundsToLargest = 3.4028235677973366e+38;
  if (std::fabs(*number) >= kRoundsToLargest) return std::nullopt;
  if (std::fabs(*number) > kLargest) return *number > 0 ? kLargest : -kLargest;
  return static_cast<float>(*number);
}

// Reads the elements of one record level into fields, noting every element it could not read.
class FieldReader {
 public:
  explicit FieldReader(std::vector<std::string>& bad) : _bad(bad) {}

  template <class T, class Parse>
  void Read(const Node* node, std::string_view path, T& field, Parse parse) {
    if (auto value = parse(node))
      field = *value;
    else
      _bad.emplace_back(path);
  }

  void Flags(const Node* node, std::string_view path, std::vector<bool>& flags) {
    flags.clear();
    for (const Node* child = node->first_node(); child; child = child->next_sibling()) {
      if (child->type() != rapidxml::node_element || NameOf(child) != "boolean") continue;
      auto value = ReadBool(child);
      if (!value) _bad.push_back(std::string(path) + "/boolean[" + std::to_string(flags.size()) + "]");
      flags.push_back(value.value_or(false));
    }
  }

  void Config(const Node* node, GameConfig& config) {
    for (const Node* child = node->first_node(); child; child = child->next_sibling()) {
      if (child->type() != rapidxml::node_element) continue;
      std::string_view name = NameOf(child);
      if (name == "TimeCanWatchAds") Read(child, "GameConfig/TimeCanWatchAds", config.TimeCanWatchAds, ReadFloat);
      else if (name == "ShowAdResumeGame") Read(child, "GameConfig/ShowAdResumeGame", config.ShowAdResumeGame, ReadBool);
      else if (name == "ArdelLevel") Read(child, "GameConfig/ArdelLevel", config.ArdelLevel, ReadBool);
    }
  }

  void Record(const Node* root, DataGame& data) {
    for (const Node* child = root->first_node(); child; child = child->next_sibling()) {
      if (child->type() != rapidxml::node_element) continue;
      Field(child, NameOf(child), data);
    }
  }

 private:
  void Field(const Node* n, std::string_view name, DataGame& d) {
    if (name == "IsMusic") Read(n, name, d.IsMusic, ReadBool);
    else if (name == "IsSound") Read(n, name, d.IsSound, ReadBool);
    else if (name == "IsVibrate") Read(n, name, d.IsVibrate, ReadBool);
    else if (name == "NoAds") Read(n, name, d.NoAds, ReadBool);
    else if (name == "CurrentLevel") Read(n, name, d.CurrentLevel, ReadLevel);
    else if (name == "NumUndo") Read(n, name, d.NumUndo, ReadCount);
    else if (name == "TubeStatus") Flags(n, name, d.TubeStatus);
    else if (name == "ThemeStatus") Flags(n, name, d.ThemeStatus);
    else if (name == "DefaultTube") Read(n, name, d.DefaultTube, ReadInt);
    else if (name == "DefaultTheme") Read(n, name, d.DefaultTheme, ReadInt);
    else if (name == "Coin") Read(n, name, d.Coin, ReadCount);
    else if (name == "GameConfig") Config(n, d.GameConfig);
    else if (name == "WinCount") Read(n, name, d.WinCount, ReadCount);
  }

  std::vector<std::string>& _bad;
};

// Parses `buffer` (NUL-terminated, modified in place) into `doc`. The only call into RapidXML;
// its exceptions end here and come back as an error line.
std::string ParseDocument(rapidxml::xml_document<char>& doc, char* buffer) {
  constexpr int kFlags = rapidxml::parse_validate_closing_tags;
  try {
    doc.parse<kFlags>(buffer);
  } catch (const rapidxml::parse_error& e) {
    return std::string("not XML: ") + e.what();
  } catch (const std::bad_alloc&) {
    return "not XML: out of memory";
  }
  return {};
}

const Node* SingleRoot(const rapidxml::xml_document<char>& doc, std::string& error) {
  const Node* root = nullptr;
  for (const Node* node = doc.first_node(); node; node = node->next_sibling()) {
    if (node->type() != rapidxml::node_element) continue;
    if (root) {
      error = "not XML: more than one root element";
      return nullptr;
    }
    root = node;
  }
  if (!root) error = "not XML: no root element";
  else if (NameOf(root) != "DataGame") error = "root element is '" + std::string(NameOf(root)) + "', not DataGame";
  else return root;
  return nullptr;
}

bool StartsAt(std::string_view text, std::size_t i, std::string_view what) {
  return text.compare(i, what.size(), what) == 0;
}

std::size_t SkipPast(std::string_view text, std::size_t i, std::string_view end) {
  std::size_t at = text.find(end, i);
  return at == std::string_view::npos ? text.size() : at + end.size();
}

// Index just past a document type declaration starting at `i`: up to the first '>' outside
// bracketed (possibly nested) internal subsets, which are skipped whole.
std::size_t SkipDoctype(std::string_view text, std::size_t i) {
  int brackets = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '[') ++brackets;
    else if (c == ']' && brackets > 0) --brackets;
    else if (c == '>' && brackets == 0) return i + 1;
  }
  return i;
}

bool IsDoctype(std::string_view text, std::size_t i) {
  if (!StartsAt(text, i, "<!DOCTYPE") || i + 9 >= text.size()) return false;
  char c = text[i + 9];
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Index just past the '>' that closes the tag starting at `i`; quoted '>' and "/>" do not count.
// Sets `selfClosing` when the tag ends with "/>".
std::size_t SkipTag(std::string_view text, std::size_t i, bool& selfClosing) {
  char quote = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      selfClosing = text[i - 1] == '/';
      return i + 1;
    }
  }
  selfClosing = false;
  return i;
}

}  // namespace

void DataGameXml::WriteTo(const DataGame& d, std::string& out) {
  out.clear();
  out.reserve(1536);
  out += kDeclaration;
  out += kRootOpen;
  Element(out, 1, "IsMusic", BoolText(d.IsMusic));
  Element(out, 1, "IsSound", BoolText(d.IsSound));
  Element(out, 1, "IsVibrate", BoolText(d.IsVibrate));
  Element(out, 1, "NoAds", BoolText(d.NoAds));
  IntElement(out, 1, "CurrentLevel", d.CurrentLevel);
  IntElement(out, 1, "NumUndo", d.NumUndo);
  FlagsElement(out, 1, "TubeStatus", d.TubeStatus);
  FlagsElement(out, 1, "ThemeStatus", d.ThemeStatus);
  IntElement(out, 1, "DefaultTube", d.DefaultTube);
  IntElement(out, 1, "DefaultTheme", d.DefaultTheme);
  IntElement(out, 1, "Coin", d.Coin);
  Indent(out, 1);
  out += "<GameConfig>\n";
  Element(out, 2, "TimeCanWatchAds", FloatText(d.GameConfig.TimeCanWatchAds));
  Element(out, 2, "ShowAdResumeGame", BoolText(d.GameConfig.ShowAdResumeGame));
  Element(out, 2, "ArdelLevel", BoolText(d.GameConfig.ArdelLevel));
  Indent(out, 1);
  out += "</GameConfig>\n";
  IntElement(out, 1, "WinCount", d.WinCount);
  out += kRootClose;
}

std::string DataGameXml::Write(const DataGame& data) {
  std::string out;
  WriteTo(data, out);
  return out;
}

bool DataGameXml::NestedDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  std::size_t i = text.find('<');
  while (i < text.size()) {
    if (StartsAt(text, i, "<!--")) {
      i = SkipPast(text, i + 4, "-->");
    } else if (StartsAt(text, i, "<![CDATA[")) {
      i = SkipPast(text, i + 9, "]]>");
    } else if (StartsAt(text, i, "<?")) {
      i = SkipPast(text, i + 2, "?>");
    } else if (IsDoctype(text, i)) {
      i = SkipDoctype(text, i + 9);
    } else if (StartsAt(text, i, "<!")) {
      i = SkipPast(text, i + 2, ">");
    } else if (StartsAt(text, i, "</")) {
      if (depth > 0) --depth;
      i = SkipPast(text, i + 2, ">");
    } else {
      bool selfClosing = false;
      i = SkipTag(text, i + 1, selfClosing);
      if (!selfClosing && ++depth > limit) return true;
    }
    i = text.find('<', i);
  }
  return false;
}

DataGameXml::ReadResult DataGameXml::Read(std::string_view text) {
  ReadResult result;
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    result.error = "not XML: empty text";
    return result;
  }
  if (text.find('\0') != std::string_view::npos) {
    result.error = "not XML: contains a NUL character";
    return result;
  }
  if (NestedDeeperThan(text, MAX_DEPTH)) {
    result.error = "not XML: elements nested deeper than " + std::to_string(MAX_DEPTH);
    return result;
  }
  // RapidXML parses in place and needs a writable, NUL-terminated copy; the document's node
  // pool is large, so it lives on the heap.
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  auto doc = std::make_unique<rapidxml::xml_document<char>>();
  result.error = ParseDocument(*doc, buffer.data());
  if (!result.error.empty()) return result;
  const Node* root = SingleRoot(*doc, result.error);
  if (!root) return result;
  DataGame data;
  FieldReader(result.badValues).Record(root, data);
  result.record = std::move(data);
  return result;
}
