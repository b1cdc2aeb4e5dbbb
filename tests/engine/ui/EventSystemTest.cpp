/*
 * Feeds pointer input into a UI tree and checks which object takes it and which callbacks run.
 * Actions are queued in layout coordinates and handled when Frame runs, which leaves the result in
 * LastOutcome, so a frame has to pass before that is read. The shared fixture holds one
 * click-counting button; the routing table varies what lies over, under or around it, and the
 * scrolling fixture adds a masked view with wider content. The last test checks event listeners
 * without a scene.
 */
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

class EventSystemTest : public UiScene {
 public:
  // A button at layout (100, 100)-(300, 200) on a canvas, counting its clicks.
  void SetUp() override {
    UiScene::SetUp();
    canvas = MakeCanvas();
    buttonRect = Box("Button", canvas->transform(), 100, 100, 200, 100);
    buttonRect->gameObject()->AddComponent<Image>();
    button = buttonRect->gameObject()->AddComponent<Button>();
    button->onClick().AddListener([this] { clicks++; });
  }

  Image* Panel(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    return Box(name, parent, x, y, w, h)->gameObject()->AddComponent<Image>();
  }

  // Press and release are queued together, so a single frame handles both. The result is the path
  // of the object that took the release, such as "Canvas/Button", or nullopt when none did.
  std::optional<std::string> Tap(Vector2 layout) {
    EventSystem::QueuePointerLayout(PointerAction::Down, layout);
    EventSystem::QueuePointerLayout(PointerAction::Up, layout);
    Frame();
    return EventSystem::LastOutcome().release;
  }

  // Public because the setup lambdas in the routing table reach these fields through an
  // EventSystemTest reference.
  Canvas* canvas = nullptr;
  RectTransform* buttonRect = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

// clicks and hit are separate expectations because a button can take the tap and still not react,
// as a non-interactable one does: hit is "Canvas/Button" while clicks stays 0.
struct RoutingCase {
  const char* name;
  std::function<void(EventSystemTest&)> setup;
  int clicks;
  std::optional<std::string> hit;
};

// A case prints as its name (test listings and ctest's names), not as a dump of its bytes.
void PrintTo(const RoutingCase& c, std::ostream* os) { *os << c.name; }

class RoutingTest : public EventSystemTest, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(RoutingTest, TopmostRaycastTargetTakesTheTap) {
  const RoutingCase& c = GetParam();
  c.setup(*this);
  EXPECT_EQ(Tap({200, 150}), c.hit);
  EXPECT_EQ(clicks, c.clicks);
}

const RoutingCase kRoutingCases[] = {
    {"plain button", [](EventSystemTest&) {}, 1, "Canvas/Button"},
    {"panel drawn over the button takes the tap",
     [](EventSystemTest& t) { t.Panel("Panel", t.canvas->transform(), 0, 0, 500, 500); }, 0, "Canvas/Panel"},
    {"panel that is no raycast target lets it through",
     [](EventSystemTest& t) { t.Panel("Panel", t.canvas->transform(), 0, 0, 500, 500)->SetRaycastTarget(false); }, 1,
     "Canvas/Button"},
    {"inactive panel lets it through",
     [](EventSystemTest& t) {
       t.Panel("Panel", t.canvas->transform(), 0, 0, 500, 500)->gameObject()->SetActive(false);
     },
     1, "Canvas/Button"},
    {"panel drawn below the button does not block",
     [](EventSystemTest& t) {
       t.Panel("Panel", t.canvas->transform(), 0, 0, 500, 500)->gameObject()->SetAsFirstSibling();
     },
     1, "Canvas/Button"},
    {"panel on a canvas sorted above",
     [](EventSystemTest& t) {
       Canvas* top = UiScene::MakeCanvas("Dialogs", 5);
       t.Panel("Panel", top->transform(), 0, 0, 500, 500);
       // As first sibling the dialog comes before the button's canvas in the hierarchy, so only
       // its sort order of 5 can put it on top.
       top->gameObject()->SetAsFirstSibling();
     },
     0, "Dialogs/Panel"},
    {"panel on a canvas sorted below",
     [](EventSystemTest& t) { t.Panel("Panel", UiScene::MakeCanvas("Back", -1)->transform(), 0, 0, 500, 500); }, 1,
     "Canvas/Button"},
    {"inactive button gets nothing", [](EventSystemTest& t) { t.buttonRect->gameObject()->SetActive(false); }, 0,
     std::nullopt},
    {"non-interactable button covers but does not react", [](EventSystemTest& t) { t.button->SetInteractable(false); },
     0, "Canvas/Button"},
    {"disabled button component does not react", [](EventSystemTest& t) { t.button->SetEnabled(false); }, 0,
     "Canvas/Button"},
    {"a label on the button passes the click up",
     [](EventSystemTest& t) {
       // The label covers the whole button and so lies under the tap, yet the path expected is
       // that of its parent, which handles the click.
       UiScene::Box("Label", t.buttonRect, 0, 0, 200, 100)->gameObject()->AddComponent<Text>()->SetText("Play");
     },
     1, "Canvas/Button"},
    {"button outside its mask is not hit there",
     [](EventSystemTest& t) {
       // The clip spans x 250..750 and the button x 100..300, so only 250..300 of the button stays
       // visible and the tap at x 200 falls on its masked part.
       RectTransform* clip = UiScene::Box("Clip", t.canvas->transform(), 250, 0, 500, 500);
       clip->gameObject()->AddComponent<Image>()->SetRaycastTarget(false);
       clip->gameObject()->AddComponent<Mask>();
       // true keeps the button where it is on screen. With false it would keep its offset of 100
       // and move to x 350..550, where the tap would miss it even without a mask.
       t.buttonRect->SetParent(clip, true);
     },
     0, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Routing, RoutingTest, ::testing::ValuesIn(kRoutingCases), [](const auto& info) {
  std::string name;
  // googletest accepts only letters, digits and underscores here, so "plain button" becomes
  // "plain_button". Names must stay distinct after this change. The cast matters because isalnum
  // is undefined for negative char values.
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

TEST_F(EventSystemTest, TapOutsideEverythingHitsNothing) {
  EXPECT_EQ(Tap({900, 1500}), std::nullopt);
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, ReleaseElsewhereIsNoClick) {
  EventSystem::QueuePointerLayout(PointerAction::Down, {200, 150});
  Frame();
  EXPECT_EQ(EventSystem::LastOutcome().press, "Canvas/Button");
  EventSystem::QueuePointerLayout(PointerAction::Up, {700, 900});
  Frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(EventSystem::LastOutcome().release, std::nullopt);
}

TEST_F(EventSystemTest, TriggerSeesPressDragAndReleaseInOrder) {
  static std::vector<std::string> seen;
  // The vector is static and outlives the test, so a repeated run in the same process would
  // otherwise start with old entries.
  seen.clear();
  auto* trigger = Panel("Handle", canvas->transform(), 400, 400, 200, 200)->gameObject()->AddComponent<EventTrigger>();
  const std::pair<EventTriggerType, const char*> types[] = {
      {EventTriggerType::PointerDown, "down"},   {EventTriggerType::PointerUp, "up"},
      {EventTriggerType::PointerClick, "click"}, {EventTriggerType::BeginDrag, "begin"},
      {EventTriggerType::Drag, "drag"},          {EventTriggerType::EndDrag, "end"}};
  for (auto& [type, name] : types) {
    std::string label = name;
    trigger->AddListener(type, [label](PointerEventData& e) {
      seen.push_back(label + "@" + std::to_string(static_cast<int>(std::lround(e.layoutPosition.x))));
    });
  }
  EventSystem::QueuePointerLayout(PointerAction::Down, {500, 500});
  Frame();
  EventSystem::QueuePointerLayout(PointerAction::Move, {505, 500});  // under the drag threshold
  Frame();
  EventSystem::QueuePointerLayout(PointerAction::Move, {540, 500});
  Frame();
  // The release also carries the pointer from 540 to 560, hence a last drag before the up. 560 is
  // still inside the handle's 400..600, so a click follows, and the end of the drag comes last.
  EventSystem::QueuePointerLayout(PointerAction::Up, {560, 500});
  Frame();
  // The drag starts once the pointer is 10 pixels from the press, reported from the press point;
  // the same object keeps the click.
  EXPECT_EQ(seen, (std::vector<std::string>{"down@500", "begin@500", "drag@540", "drag@560", "up@560", "click@560",
                                            "end@560"}));
}

class ScrollTest : public EventSystemTest {
 public:
  // A 1000 × 400 view whose 2000-wide content holds a button at its left end.
  void SetUp() override {
    EventSystemTest::SetUp();
    view = Box("View", canvas->transform(), 0, 1000, 1000, 400);
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<Mask>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    // Content 2000 wide in a view 1000 wide can sit at x from 1000 - 2000 = -1000 up to 0.
    content = Box("Content", view, 0, 0, 2000, 400);
    scroll->SetContent(content);
    scroll->SetVertical(false);
    cell = Box("Cell", content, 0, 0, 300, 400);
    cell->gameObject()->AddComponent<Image>();
    cell->gameObject()->AddComponent<Button>()->onClick().AddListener([this] { cellClicks++; });
  }

  // Moves in four equal parts with a frame after each, so the drag is seen as gradual motion. A by
  // of (-600, 40) passes through -150, -300, -450 and -600 in x.
  void Drag(Vector2 from, Vector2 by) {
    EventSystem::QueuePointerLayout(PointerAction::Down, from);
    Frame();
    for (int i = 1; i <= 4; ++i) {
      EventSystem::QueuePointerLayout(PointerAction::Move, from + by * (i / 4.0f));
      Frame();
    }
    EventSystem::QueuePointerLayout(PointerAction::Up, from + by);
    Frame();
  }

  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  RectTransform* cell = nullptr;
  ScrollRect* scroll = nullptr;
  int cellClicks = 0;
};

TEST_F(ScrollTest, DragMovesContentWithinLimitsAndCancelsTheCellClick) {
  struct Step {
    float dx, dy;
    float expectedX;
  };
  const Step steps[] = {
      {300, 50, 0},  // already at the left limit: cannot move right, y is locked
      {-600, 40, -600},
      {-1500, 0, -1000},  // the content's right edge stops at the view's right edge
      {250, 0, -750},
  };
  // The steps build on each other, as the content is not reset: 0, then -600, then -2100 held at
  // -1000, then -1000 + 250 = -750. From the third step on, the cell has scrolled away from the
  // press point at x 150.
  for (const auto& s : steps) {
    SCOPED_TRACE(s.dx);
    Drag({150, 1200}, {s.dx, s.dy});
    EXPECT_NEAR(content->anchoredPosition().x, s.expectedX, 1e-2f);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
  }
  EXPECT_EQ(cellClicks, 0);
  EXPECT_FALSE(scroll->dragging());
}

TEST_F(ScrollTest, ShortMoveStillClicksAndContentOutOfBoundsIsPulledBack) {
  Drag({150, 1200}, {4, 0});
  EXPECT_EQ(cellClicks, 1);
  EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f);

  content->SetAnchoredPosition({-1800, 0});
  Frame();
  EXPECT_NEAR(content->anchoredPosition().x, -1000, 1e-2f);
  EXPECT_NEAR(scroll->normalizedPosition().x, 1, 1e-4f);
  // Normalized 0..1 maps to x 0..-1000, so 0.5 gives -500. The new position is read at once, with
  // no frame between.
  scroll->SetNormalizedPosition({0.5f, 0});
  EXPECT_NEAR(content->anchoredPosition().x, -500, 1e-2f);
}

TEST_F(ScrollTest, PartOfTheContentOutsideTheViewTakesNoTap) {
  content->SetAnchoredPosition({-200, 0});
  Frame();
  // The cell now spans x -200..100: only 0..100 is visible inside the mask.
  EXPECT_EQ(Tap({50, 1200}), "Canvas/View/Content/Cell");
  EXPECT_EQ(cellClicks, 1);
}

}  // namespace
}  // namespace uitest

TEST(UiEvent, ListenersKeepTheirOwnStateAcrossCalls) {
  engine::ui::Event<> clicked;
  std::vector<int> seen;
  // count lives inside the stored listener. If Invoke ran a fresh copy of it each time, both calls
  // would push 1.
  clicked.AddListener([&seen, count = 0]() mutable { seen.push_back(++count); });
  clicked.Invoke();
  clicked.Invoke();
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}
