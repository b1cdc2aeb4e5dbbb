/*
 * Sets up a demo canvas with two independent parts and registers its builder under
 * MENU_MOTION_SCENE. BuildPages hands a row of tabs to a MySnapScroll and forwards the view's drag
 * events to it; BuildShakeCard ties a button's click to a MyShaker on a card. Both parts hang
 * below the safe area node, which therefore has to exist first.
 */
#include "game/scenes/MenuMotionScene.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/scenes/MenuDialogs.h"
#include "game/scenes/MenuFrame.h"
#include "game/ui/CanvasHelper.h"
#include "game/ui/MyShaker.h"
#include "game/ui/MySnapScroll.h"

using engine::Color;
using engine::Vector2;
using engine::ui::SceneNode;

namespace {

constexpr int TAB_COUNT = 5;
constexpr float PAGES_HEIGHT = 900, PAGES_Y = 300;
constexpr Color PAGE_COLORS[TAB_COUNT] = {{0.95f, 0.32f, 0.59f, 1},
                                          {0.41f, 0.76f, 1, 1},
                                          {0.60f, 0.84f, 0.36f, 1},
                                          {0.98f, 0.84f, 0.29f, 1},
                                          {0.42f, 0.40f, 0.85f, 1}};
constexpr Vector2 CARD{600, 360};
// Counted from the safe area's centre, the parts stack without touching: pages from 750 down to
// -150, card from -240 to -600, button from -645 to -795.
constexpr float CARD_Y = -420;
constexpr Vector2 SHAKE_BUTTON{440, 150};
constexpr float SHAKE_BUTTON_Y = -720;
constexpr MyShaker::Parameters SHAKE{24, 0.5f, 0.98f};

void BuildPages(const SceneNode& safeArea) {
  SceneNode view = safeArea.Child("SnapScroll").Anchors({0, 0.5f}, {1, 0.5f}).Pos(0, PAGES_Y).Size(0, PAGES_HEIGHT);
  view.Fill(Color::clear(), true);
  auto* scroll = view.Add<engine::ui::ScrollRect>();
  scroll->SetVertical(false);
  SceneNode content = view.Child("ContentPanel").Stretch();
  auto* snap = view.Add<MySnapScroll>();
  snap->ContentPanel = content.rect();
  scroll->SetContent(content.rect());
  for (int i = 0; i < TAB_COUNT; ++i) {
    // A tab gets the view's full height here but no width and no x of its own. It reaches the
    // scroller through Tabs, in page order.
    SceneNode tab = content.Child("Tabs" + std::to_string(i)).Anchors({0.5f, 0}, {0.5f, 1}).Size(0, 0);
    tab.Fill(PAGE_COLORS[i]);
    tab.Child("Label").Stretch().Label("PAGE " + std::to_string(i + 1), menu::TITLE_FONT);
    snap->Tabs.push_back(tab.rect());
  }
  // The content spans all five tabs, so the scroll view lets it travel from the first to the last.
  const int tabsBeside = (TAB_COUNT - 1) / 2;
  // Two of the five tabs lie on each side of the middle one. Where screen and view are 1080 wide,
  // side is 2160 and the negative insets widen the content from 1080 to 5400, five screens. The
  // halving needs an odd count: four tabs would give one per side and only three screens.
  const float side = static_cast<float>(tabsBeside) * CanvasHelper::TrulySizeScreen().x;
  content.Stretch(-side, 0, -side, 0);
  auto* trigger = view.Add<engine::ui::EventTrigger>();
  // The handlers hold a Ref and test it on each event instead of calling through the raw pointer.
  engine::Ref<MySnapScroll> ref(snap);
  trigger->AddListener(engine::ui::EventTriggerType::BeginDrag, [ref](engine::ui::PointerEventData& e) {
    if (ref) ref->StartDrag(e);
  });
  trigger->AddListener(engine::ui::EventTriggerType::Drag, [ref](engine::ui::PointerEventData& e) {
    if (ref) ref->OnDrag(e);
  });
  trigger->AddListener(engine::ui::EventTriggerType::EndDrag, [ref](engine::ui::PointerEventData& e) {
    if (ref) ref->StopDrag(e);
  });
}

void BuildShakeCard(const SceneNode& safeArea) {
  SceneNode card = safeArea.Child("ShakeCard").Pos(0, CARD_Y).Size(CARD.x, CARD.y);
  card.Sliced("UI/panel");
  card.Child("Label").Stretch().Label("SHAKE ME", menu::TITLE_FONT, menu::INK);
  auto* shaker = card.Add<MyShaker>();
  // The button is the card's sibling, not its child, so it does not move along when the card
  // shakes.
  engine::ui::Button* button =
      menu::SlicedButton(safeArea, "ButtonShake", "UI/button_orange", {0, SHAKE_BUTTON_Y}, SHAKE_BUTTON, "SHAKE");
  engine::Ref<MyShaker> ref(shaker);
  button->onClick().AddListener([ref] {
    if (ref) ref->Shake(SHAKE);
  });
}

}  // namespace

engine::GameObject* BuildMenuMotionScene() {
  engine::BuildScope scope;
  SceneNode canvas = SceneNode::Root("MenuMotion");
  canvas.Add<engine::ui::CanvasScaler>();
  canvas.Add<engine::ui::Canvas>();
  canvas.Child("Background").Stretch().Fill(menu::BACKDROP);
  SceneNode safeArea = canvas.Child("SafeArea").Stretch();
  canvas.Add<CanvasHelper>()->SafeAreaTransform = safeArea.rect();
  BuildPages(safeArea);
  BuildShakeCard(safeArea);
  return canvas;
}

void RegisterMenuMotionScene() {
  engine::SceneManager::RegisterScene(MENU_MOTION_SCENE, [] { BuildMenuMotionScene(); });
}
