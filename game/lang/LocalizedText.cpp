/*
 * Keeps a label's text and font size in step with the language and its box. Enabling the label, or
 * a change seen in Update, leads to Refresh, which fits the label alone and then brings a size
 * group down to its smallest member. Fit measures by setting a size and text on the label and
 * reading its preferred size back, while WrapLines and SplitInTwo choose the line breaks.
 */
#include "game/lang/LocalizedText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/lang/Language.h"

namespace {

// Fit stops shrinking here, even if the text still overflows.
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

// Compares two counters that FitAlone records, so a frame without changes costs no measuring.
void LocalizedText::Update() {
  // A font of another script that arrives later (the browser fetches it) changes the widths too.
  if (_revision != Language::Revision() || _faces != engine::Font::Default()->facesVersion()) Refresh();
}

engine::ui::Text* LocalizedText::Label(const engine::ui::SceneNode& node, const std::string& key, int fontSize,
                                       engine::Color color, engine::TextAlign alignment, bool wrap) {
  engine::ui::Text* label = node.Label(Tr(key), fontSize, color, alignment);
  auto* localized = node.Add<LocalizedText>();
  // These are only stored; Label asks for no fitting itself, which comes with a later Refresh.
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
    // Replaced even when `format` is empty, so an earlier formatter never runs on the new key. Key
    // and Format must both be set before Refresh reads them.
    localized->Format = std::move(format);
    localized->Refresh();
    return;
  }
  // Without the component the text is set once, is not fitted and does not follow a later change
  // of language.
  label->SetText(format ? format(Tr(key)) : Tr(key));
}

// Fills lines greedily, piece by piece. If "one two " fits and "one two three" does not, the
// result is "one two" and "three". A word wider than `width` gets a line of its own and is not
// cut.
std::string LocalizedText::WrapLines(const std::string& text, float fontSize, float width) {
  std::string out, line;
  auto fits = [&](const std::string& candidate) {
    return engine::ui::Text::PreferredWidth(candidate, fontSize) <= width;
  };
  auto flush = [&] {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // The break is written before a line, not after it, so the result never ends in a spare one
    // from the last flush of a normal text.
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
      // The word ends after its space, or just before a newline or a character that breaks
      // anywhere, so Latin letters followed by kana form a piece of their own.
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
    // Closing punctuation stays on the line even when it runs past `width`; Fit measures the
    // result again and shrinks if needed. An empty line is never flushed here, so a piece that is
    // too wide leaves no blank line before it.
    if (!line.empty() && !fits(line + piece) && !ClosesLine(cp)) flush();
    line += piece;
  }
  flush();
  return out;
}

// Tries each break and keeps the one whose wider line is narrowest. With letters of equal width,
// "Buy more coins" has 10 against 8 as its wider line, so it breaks after "more".
std::string LocalizedText::SplitInTwo(const std::string& text, float fontSize) {
  // Text that already has a break is returned unchanged, which Fit reads as no split.
  if (text.find('\n') != std::string::npos) return text;
  std::string best = text;
  float bestWidth = INFINITY;
  auto consider = [&](std::size_t headEnd, std::size_t tailStart) {
    std::string head = text.substr(0, headEnd), tail = text.substr(tailStart);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    // A space at either end of the text would leave one line empty, so it is no place to break.
    if (head.empty() || tail.empty()) return;
    const float wider =
        std::max(engine::ui::Text::PreferredWidth(head, fontSize), engine::ui::Text::PreferredWidth(tail, fontSize));
    // The strict comparison keeps the earlier break when two are equally even.
    if (wider < bestWidth) bestWidth = wider, best = head + '\n' + tail;
  };
  char32_t previous = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t at = pos;
    const char32_t cp = engine::NextCodepoint(text, pos);
    if (cp == ' ') consider(at, pos);
    // Between two characters of a script without spaces, unless the second never starts a line.
    else if (previous && BreaksAnywhere(previous) && BreaksAnywhere(cp) && !ClosesLine(cp))
      consider(at, at);
    previous = cp;
  }
  return best;
}

// Tries sizes from the largest down and leaves the label at the first that fits. Requires a label;
// the text and size already on it are overwritten.
void LocalizedText::Fit(engine::ui::Text* label, const std::string& text, int fontSize, engine::Vector2 box, bool wrap,
                        int maxLines) {
  int size = fontSize;
  label->SetFontSize(size);
  label->SetText(wrap && box.x > 0 ? WrapLines(text, static_cast<float>(size), box.x) : text);
  // Without a box of positive width and height there is nothing to fit to, so the full size stays.
  if (box.x <= 0 || box.y <= 0) return;
  // 40 goes to 37, then 34. Rounding down takes off at least one point above the smallest size, so
  // the loops end.
  auto shrink = [](int s) { return std::max(kSmallestFontSize, static_cast<int>(std::floor(s * 0.94f))); };
  // Smaller until it fits (a wrapping label's lines in its height too): each step re-wraps.
  auto overflows = [&] { return label->preferredWidth() > box.x || (wrap && label->preferredHeight() > box.y); };
  while (size > kSmallestFontSize && overflows()) {
    size = shrink(size);
    label->SetFontSize(size);
    // Smaller letters leave room for more on a line, so the breaks are chosen again at each size.
    if (wrap) label->SetText(WrapLines(text, static_cast<float>(size), box.x));
  }
  // Two lines are worth trying only when one line had to shrink.
  if (wrap || maxLines < 2 || size == fontSize) return;
  // Two lines, when they fit at a clearly larger size than one line does.
  const int oneLine = size;
  for (int twoLines = fontSize; twoLines > oneLine; twoLines = shrink(twoLines)) {
    // When one line fits at 20, two lines at 21 are too small a gain, so the search stops.
    if (twoLines < oneLine * 1.1f) break;
    const std::string split = SplitInTwo(text, static_cast<float>(twoLines));
    label->SetFontSize(twoLines);
    label->SetText(split);
    if (split != text && label->preferredWidth() <= box.x && label->preferredHeight() <= box.y) return;
  }
  // The trials changed the label, so the one-line result is put back.
  label->SetFontSize(oneLine);
  label->SetText(text);
}

void LocalizedText::AllowTwoLines(engine::ui::Text* label) {
  if (auto* localized = label ? label->gameObject()->GetComponent<LocalizedText>() : nullptr) {
    localized->MaxLines = 2;
    // An inactive label keeps the new limit and is fitted when OnEnable runs.
    if (localized->enabled() && localized->gameObject()->activeInHierarchy()) localized->Refresh();
  }
}

int LocalizedText::FitAlone() {
  // Recorded before the label is looked up, so a component without one does not refresh at each
  // Update. A member fitted by another's Refresh is also up to date and does not run the group
  // again.
  _revision = Language::Revision();
  _faces = engine::Font::Default()->facesVersion();
  auto* label = gameObject()->GetComponent<engine::ui::Text>();
  if (!label) return 0;
  // Taken before Fit changes the label, so later refreshes start from the authored size and the
  // text can grow back.
  if (BaseFontSize <= 0) BaseFontSize = label->fontSize();
  auto* rt = engine::ui::RectTransform::Of(transform());
  Fit(label, Format ? Format(Tr(Key)) : Tr(Key), BaseFontSize, rt ? rt->size() : engine::Vector2{0, 0}, Wrap, MaxLines);
  return label->fontSize();
}

void LocalizedText::Refresh() {
  const int mine = FitAlone();
  if (!SizeGroup || mine <= 0) return;
  int size = mine;
  std::vector<std::pair<LocalizedText*, int>> sizes;
  for (engine::Ref<LocalizedText>& member : *SizeGroup)
    if (member) {
      // The others are fitted afresh because an earlier group size may have lowered them; this one
      // has just been done.
      const int own = member.get() == this ? mine : member->FitAlone();
      sizes.emplace_back(member.get(), own);
      // A member without a label reports 0 and must not pull the group down to it.
      if (own > 0) size = std::min(size, own);
    }
  // Each larger one at the group's size: on one line if it fits there, else kept on its lines.
  for (auto& [member, own] : sizes) {
    auto* label = member->gameObject()->GetComponent<engine::ui::Text>();
    // With own sizes 30, 24 and 27 the group takes 24, and only the first and last are changed.
    if (own <= size || !label) continue;
    const std::string text = member->Format ? member->Format(Tr(member->Key)) : Tr(member->Key);
    auto* rt = engine::ui::RectTransform::Of(member->transform());
    label->SetFontSize(size);
    // Only a label broken in two is looked at again, as the smaller size may let it return to one
    // line.
    if (label->text().find('\n') == std::string::npos || member->Wrap || !rt) continue;
    label->SetText(text);
    if (label->preferredWidth() > rt->size().x) label->SetText(SplitInTwo(text, static_cast<float>(size)));
  }
}

// Labels that are null or lack the component are left out. The members share ownership of the
// list, and the common size is applied at the next Refresh, not here.
void LocalizedText::ShareSize(std::initializer_list<engine::ui::Text*> labels) {
  auto group = std::make_shared<std::vector<engine::Ref<LocalizedText>>>();
  for (engine::ui::Text* label : labels)
    if (auto* localized = label ? label->gameObject()->GetComponent<LocalizedText>() : nullptr) {
      group->emplace_back(localized);
      localized->SizeGroup = group;
    }
}
