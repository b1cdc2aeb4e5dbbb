// Turns a horizontal scroll view into a row of screen-wide pages (tabs): the finger drags the row,
// and on release it glides to the next or previous tab when the swipe went far enough, otherwise
// back to the current one. The scroll view's event trigger calls StartDrag, OnDrag and StopDrag.
#pragma once

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine::ui {
class RectTransform;
struct PointerEventData;
}  // namespace engine::ui

class MySnapScroll : public engine::Behaviour {
 public:
  // Share of the screen width, in 159ths, that a swipe must exceed to change the tab.
  static constexpr float SWIPE_UNITS = 159;
  static constexpr float SWIPE_THRESHOLD = 15;
  // The highest tab a swipe may reach (the component is laid out for five tabs).
  static constexpr int LAST_TAB = 4;
  static constexpr float SNAP_SPEED = 8;

  engine::ui::RectTransform* ContentPanel = nullptr;
  std::vector<engine::ui::RectTransform*> Tabs;
  bool IsDragging = false;
  int MinTabIndex = 2;

  void SetFocusCallBack(engine::Action callBack) { _callBack = std::move(callBack); }

  // Makes every tab as wide as the screen in layout units, then lays the row out.
  void Start() override;
  void Init();
  void Update() override;
  // One smoothing step of the content's x towards `position`.
  void LerpToTab(float position);

  void StartDrag(engine::ui::PointerEventData& eventData);
  void OnDrag(engine::ui::PointerEventData& eventData);
  void StopDrag(engine::ui::PointerEventData& eventData);
  // The row glides to tab `index` in the following frames.
  void SetMixTabIndex(int index) { MinTabIndex = index; }

  // The content's x that shows tab `index`.
  float TabPosition(int index) const;

 private:
  engine::Action _callBack;
  std::vector<float> _tabsPos;
  float _tabSize = 0;
  int _tabLength = 0;
  engine::Vector2 _startPos{};
  engine::Vector2 _minPos{};
  engine::Vector2 _maxPos{};
};
