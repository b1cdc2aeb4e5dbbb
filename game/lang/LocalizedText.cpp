#include "game/lang/LocalizedText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/lang/Language.h"

namespace {

constexpr int kSmallestFontSize = 8;

// Characters of the scripts written without spaces (kana, CJK ideographs and their punctuation,
// full-width forms): a line may break between any two of them. Elsewhere lines break after spaces.
bool BreaksAnywhere(char32_t cp) { return (cp >= 0x3000 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF); }

// Punctuation and small kana that never start a line.
bool ClosesLine(char32_t cp) {
  switch (cp) {
    case U'、':
    case U'。':
    case U'，':
    case U'：':
    case U'；':
    case U'）':
    case U'」':
    case U'』':
    case U'！':
    case U'？':
    case U'ー':
    case U'ゃ':
    case U'ゅ':
    case U'ょ':
    case U'っ':
    case U'ャ':
    case U'ュ':
    case U'ョ':
    case U'ッ': return true;
    default: return false;
  }
}

}  // namespace

void LocalizedText::OnEnable() { Refresh(); }

void LocalizedText::Update() {
  // A font of another script that arrives later (the browser fetches it) changes the widths too.
  if (_revision != Language::Revision() || _faces != engine::Font::Default()->facesVersion()) Refresh();
}

engine::ui::Text* LocalizedText::Label(const engine::ui::SceneNode& node, const std::string& key, int fontSize,
                                       engine::Color color, engine::TextAlign alignment, bool wrap) {
  engine::ui::Text* label = node.Label(Tr(key), fontSize, color, alignment);
  auto* localized = node.Add<LocalizedText>();
  localized->Key = key;
  localized->BaseFontSize = fontSize;
  localized->Wrap = wrap;
  return label;
}

void LocalizedText::Show(engine::ui::Text* label, const std::string& key,
                         std::function<std::string(const std::string&)> format) {
  if (!label) return;
  if (auto* localized = label->gameObject()->GetComponent<LocalizedText>()) {
    localized->Key = key;
    localized->Format = std::move(format);
    localized->Refresh();
    return;
  }
  label->SetText(format ? format(Tr(key)) : Tr(key));
}

std::string LocalizedText::WrapLines(const std::string& text, float fontSize, float width) {
  std::string out, line;
  auto fits = [&](const std::string& candidate) {
    return engine::ui::Text::PreferredWidth(candidate, fontSize) <= width;
  };
  auto flush = [&] {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!out.empty()) out += '\n';
    out += line;
    line.clear();
  };
  for (std::size_t pos = 0; pos < text.size();) {
    // The next piece: one word with its trailing space, or one character of a script without spaces.
    std::size_t start = pos, end = pos;
    char32_t cp = engine::NextCodepoint(text, end);
    if (cp == '\n') {
      flush();
      pos = end;
      continue;
    }
    if (!BreaksAnywhere(cp)) {
      while (end < text.size()) {
        std::size_t next = end;
        char32_t c = engine::NextCodepoint(text, next);
        if (c == '\n' || BreaksAnywhere(c)) break;
        end = next;
        if (c == ' ') break;
      }
    }
    std::string piece = text.substr(start, end - start);
    pos = end;
    if (!line.empty() && !fits(line + piece) && !ClosesLine(cp)) flush();
    line += piece;
  }
  flush();
  return out;
}

void LocalizedText::Fit(engine::ui::Text* label, const std::string& text, int fontSize, engine::Vector2 box,
                        bool wrap) {
  int size = fontSize;
  label->SetFontSize(size);
  label->SetText(wrap && box.x > 0 ? WrapLines(text, static_cast<float>(size), box.x) : text);
  if (box.x <= 0 || box.y <= 0) return;
  // Smaller until it fits (a wrapping label's lines in its height too): each step re-wraps.
  auto overflows = [&] { return label->preferredWidth() > box.x || (wrap && label->preferredHeight() > box.y); };
  while (size > kSmallestFontSize && overflows()) {
    size = std::max(kSmallestFontSize, static_cast<int>(std::floor(size * 0.94f)));
    label->SetFontSize(size);
    if (wrap) label->SetText(WrapLines(text, static_cast<float>(size), box.x));
  }
}

int LocalizedText::FitAlone() {
  _revision = Language::Revision();
  _faces = engine::Font::Default()->facesVersion();
  auto* label = gameObject()->GetComponent<engine::ui::Text>();
  if (!label) return 0;
  if (BaseFontSize <= 0) BaseFontSize = label->fontSize();
  auto* rt = engine::ui::RectTransform::Of(transform());
  Fit(label, Format ? Format(Tr(Key)) : Tr(Key), BaseFontSize, rt ? rt->size() : engine::Vector2{0, 0}, Wrap);
  return label->fontSize();
}

void LocalizedText::Refresh() {
  int size = FitAlone();
  if (!SizeGroup || size <= 0) return;
  for (engine::Ref<LocalizedText>& member : *SizeGroup)
    if (member && member.get() != this) size = std::min(size, member->FitAlone());
  for (engine::Ref<LocalizedText>& member : *SizeGroup)
    if (member)
      if (auto* label = member->gameObject()->GetComponent<engine::ui::Text>()) label->SetFontSize(size);
}

void LocalizedText::ShareSize(std::initializer_list<engine::ui::Text*> labels) {
  auto group = std::make_shared<std::vector<engine::Ref<LocalizedText>>>();
  for (engine::ui::Text* label : labels)
    if (auto* localized = label ? label->gameObject()->GetComponent<LocalizedText>() : nullptr) {
      group->emplace_back(localized);
      localized->SizeGroup = group;
    }
}
