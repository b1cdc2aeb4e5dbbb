#include "game/state/DataGameXml.h"

#include <charconv>
#include <cmath>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include <rapidxml/rapidxml.hpp>

#include "engine/core/FloatText.h"
#include "game/state/DataGameFields.h"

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

// XML Schema spells the special floats INF, -INF and NaN; others are plain decimals.
std::string FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  return engine::FloatToPlainText(value);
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

// One element a field, at `level`, in the record's fixed layout.
struct FieldWriter {
  std::string& out;
  int level;

  void operator()(std::string_view name, bool value, FieldRule = FieldRule::Plain) {
    Element(out, level, name, BoolText(value));
  }
  void operator()(std::string_view name, int value, FieldRule = FieldRule::Plain) {
    IntElement(out, level, name, value);
  }
  void operator()(std::string_view name, float value, FieldRule = FieldRule::Plain) {
    Element(out, level, name, FloatText(value));
  }
  void operator()(std::string_view name, const std::vector<bool>& value, FieldRule = FieldRule::Plain) {
    FlagsElement(out, level, name, value);
  }
  void Group(std::string_view name, const GameConfig& config) {
    Indent(out, level);
    out.append("<").append(name).append(">\n");
    FieldWriter inner{out, level + 1};
    VisitConfigFields(config, inner);
    Indent(out, level);
    out.append("</").append(name).append(">\n");
  }
};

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
  FieldReader(std::vector<std::string>& bad, std::vector<std::string>& unknown) : _bad(bad), _unknown(unknown) {}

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

  void Value(const Node* node, std::string_view path, bool& field, FieldRule) { Read(node, path, field, ReadBool); }
  void Value(const Node* node, std::string_view path, float& field, FieldRule) { Read(node, path, field, ReadFloat); }
  void Value(const Node* node, std::string_view path, int& field, FieldRule rule) {
    Read(node, path, field, rule == FieldRule::Level ? ReadLevel : rule == FieldRule::Count ? ReadCount : ReadInt);
  }
  void Value(const Node* node, std::string_view path, std::vector<bool>& field, FieldRule) { Flags(node, path, field); }

  // Every element under `node`, into the field of its name; unknown elements are skipped and named.
  template <class Fields, class Visit>
  void Elements(const Node* node, const std::string& prefix, Fields& fields, Visit visit) {
    for (const Node* child = node->first_node(); child; child = child->next_sibling()) {
      if (child->type() != rapidxml::node_element) continue;
      Match match{*this, child, NameOf(child), prefix};
      visit(fields, match);
      if (!match.done) _unknown.push_back(prefix + std::string(match.name));
    }
  }

  void Record(const Node* root, DataGame& data) {
    Elements(root, "", data, [](DataGame& d, Match& m) { VisitRecordFields(d, m); });
  }

 private:
  // Reads one element into the field whose name it carries.
  struct Match {
    FieldReader& reader;
    const Node* node;
    std::string_view name;
    const std::string& prefix;
    bool done = false;

    template <class T>
    void operator()(std::string_view field, T& value, FieldRule rule = FieldRule::Plain) {
      if (done || field != name) return;
      done = true;
      reader.Value(node, prefix + std::string(field), value, rule);
    }
    void Group(std::string_view field, GameConfig& config) {
      if (done || field != name) return;
      done = true;
      reader.Elements(node, std::string(field) + "/", config, [](GameConfig& c, Match& m) { VisitConfigFields(c, m); });
    }
  };

  std::vector<std::string>& _bad;
  std::vector<std::string>& _unknown;
};

// Parses `buffer` (NUL-terminated, modified in place) into `doc`. The only call into RapidXML;
// its errors end here and come back as an error line.
#ifdef RAPIDXML_NO_EXCEPTIONS
// Built without exceptions, RapidXML reports an error to parse_error_handler (below), which must
// not return: it jumps back here. The parser's frames hold only plain pointers (the nodes live in
// the document's pool), so the jump leaves nothing undestroyed.
thread_local std::jmp_buf* parseEscape = nullptr;
thread_local const char* parseError = nullptr;

std::string ParseDocument(rapidxml::xml_document<char>& doc, char* buffer) {
  constexpr int kFlags = rapidxml::parse_validate_closing_tags;
  std::jmp_buf escape;
  parseEscape = &escape;
  if (setjmp(escape) != 0) {
    parseEscape = nullptr;
    return std::string("not XML: ") + parseError;
  }
  doc.parse<kFlags>(buffer);
  parseEscape = nullptr;
  return {};
}
#else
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
#endif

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
  if (!root)
    error = "not XML: no root element";
  else if (NameOf(root) != "DataGame")
    error = "root element is '" + std::string(NameOf(root)) + "', not DataGame";
  else
    return root;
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
    if (c == '[')
      ++brackets;
    else if (c == ']' && brackets > 0)
      --brackets;
    else if (c == '>' && brackets == 0)
      return i + 1;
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

#ifdef RAPIDXML_NO_EXCEPTIONS
void rapidxml::parse_error_handler(const char* what, void*) {
  parseError = what;
  std::longjmp(*parseEscape, 1);
}
#endif

void DataGameXml::WriteTo(const DataGame& d, std::string& out) {
  out.clear();
  out.reserve(1536);
  out += kDeclaration;
  out += kRootOpen;
  FieldWriter writer{out, 1};
  VisitRecordFields(d, writer);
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
  FieldReader(result.badValues, result.unknown).Record(root, data);
  result.record = std::move(data);
  return result;
}
