/*
 * Lays the tabs side by side and moves the content panel so that the tab at MinTabIndex shows.
 * Start sizes the tabs before Init, because Init measures the first one and spaces the whole row
 * by it. While IsDragging is set, Update leaves the content alone; StopDrag turns the swipe into a
 * new index and clears the flag, and Update then eases towards that tab.
 */
#include "game/ui/MySnapScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/CanvasHelper.h"

void MySnapScroll::Start() {
  const float width = CanvasHelper::TrulySizeScreen().x;
  for (engine::ui::RectTransform* tab : Tabs)
    if (tab) tab->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, width);
  Init();
}

void MySnapScroll::Init() {
  _tabLength = static_cast<int>(Tabs.size());
  _tabSize = _tabLength > 0 && Tabs[0] ? Tabs[0]->rect().width : 0;
  _tabsPos.assign(static_cast<std::size_t>(_tabLength), 0.0f);
  for (int i = 0; i < _tabLength; ++i) {
    engine::ui::RectTransform* tab = Tabs[static_cast<std::size_t>(i)];
    if (!tab) continue;
    const int fromMiddle = i - _tabLength / 2;  // a whole-number division: even counts sit off centre
    const float x = _tabSize * static_cast<float>(fromMiddle);
    // Five tabs 1080 wide sit at -2160, -1080, 0, 1080 and 2160.
    _tabsPos[static_cast<std::size_t>(i)] = x;
    tab->SetAnchoredPosition({x, 0});
  }
  if (!ContentPanel || _tabLength == 0) return;
  const engine::Vector2 content = ContentPanel->anchoredPosition();
  if (Tabs.front()) _minPos = Tabs.front()->anchoredPosition() + content;
  if (Tabs.back()) _maxPos = Tabs.back()->anchoredPosition() + content;
}

float MySnapScroll::TabPosition(int index) const {
  if (index < 0 || index >= static_cast<int>(_tabsPos.size())) return 0;
  // Negated because the content moves against the tab: the one at 2160 shows when the content is
  // at -2160.
  return -_tabsPos[static_cast<std::size_t>(index)];
}

// An index outside the row (set through SetMixTabIndex) leaves the content where it is.
void MySnapScroll::Update() {
  if (IsDragging || MinTabIndex < 0 || MinTabIndex >= static_cast<int>(_tabsPos.size())) return;
  LerpToTab(TabPosition(MinTabIndex));
}

void MySnapScroll::LerpToTab(float position) {
  if (!ContentPanel) return;
  // Covers a share of the remaining distance, so the glide slows as it nears the tab; the clamp
  // stops a long frame from overshooting.
  const float k = engine::Mathf::Clamp01(engine::Time::deltaTime() * SNAP_SPEED);
  engine::Vector2 p = ContentPanel->anchoredPosition();
  p.x += (position - p.x) * k;
  ContentPanel->SetAnchoredPosition(p);
}

void MySnapScroll::StartDrag(engine::ui::PointerEventData& eventData) {
  IsDragging = true;
  _startPos = eventData.position;
}

void MySnapScroll::OnDrag(engine::ui::PointerEventData&) {
  if (!ContentPanel) return;
  const float x = ContentPanel->anchoredPosition().x;
  if (x > _maxPos.x)
    ContentPanel->SetAnchoredPosition(_maxPos);
  else if (x < _minPos.x)
    ContentPanel->SetAnchoredPosition(_minPos);
  else
    IsDragging = true;
}

// The swipe's bounds are tab 0 and LAST_TAB; a shorter row also stops at its own last tab.
void MySnapScroll::StopDrag(engine::ui::PointerEventData& eventData) {
  const float screenWidth = static_cast<float>(std::max(1, engine::Screen::width()));
  // Scaled by the screen width, so the same share of any screen counts as a swipe: on 1080 pixels
  // the threshold of 15 is about 102 pixels.
  const float d = (_startPos.x - eventData.position.x) * SWIPE_UNITS / screenWidth;
  if (std::fabs(d) > SWIPE_THRESHOLD) {
    const int last = std::min(LAST_TAB, std::max(0, _tabLength - 1));
    // A negative distance means the finger moved right, which brings in the previous tab.
    if (d < 0) MinTabIndex = std::max(MinTabIndex - 1, 0);
    if (d > 0) MinTabIndex = std::min(MinTabIndex + 1, last);
  }
  // Runs after the index is updated, so the callback can read the new tab, but IsDragging is still
  // true at this point.
  if (_callBack) _callBack();
  IsDragging = false;
}
