// The layout pass lays out only what changed: a still tree visits nothing, a moved object visits
// its way from the root, and every kind of change that moves a layout (a group's child shown,
// hidden, moved, added or given a new size; the group's settings; the screen; a scroll view's
// content) is laid out at the next pass as a full layout would.
#include <functional>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

long long NodesOf(const std::function<void()>& pass) {
  const long long before = layoutCounters().nodes;
  pass();
  return layoutCounters().nodes - before;
}

class LayoutMarksTest : public UiScene {
 protected:
  // A canvas holding a row group of three 100 × 50 children and ten plain boxes of four boxes each.
  void SetUp() override {
    UiScene::SetUp();
    canvas = MakeCanvas();
    row = Box("Row", canvas->transform(), 0, 0, 500, 100);
    group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    for (int i = 0; i < 3; ++i) items.push_back(Box("Item" + std::to_string(i), row, 0, 0, 100, 50));
    for (int i = 0; i < 10; ++i) {
      RectTransform* box = Box("Box" + std::to_string(i), canvas->transform(), 0, 200, 50, 50);
      for (int k = 0; k < 4; ++k) leaves.push_back(Box("Leaf", box, 0, 0, 10, 10));
    }
    UpdateLayout();
  }

  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (RectTransform* item : items)
      if (item->gameObject()->activeSelf()) xs.push_back(item->anchoredPosition().x);
    return xs;
  }

  Canvas* canvas = nullptr;
  RectTransform* row = nullptr;
  HorizontalLayoutGroup* group = nullptr;
  std::vector<RectTransform*> items, leaves;
};

TEST_F(LayoutMarksTest, AStillTreeLaysOutNothingAndAMovedLeafOnlyItsWayDown) {
  EXPECT_EQ(NodesOf([] { UpdateLayout(); }), 0);
  const long long passes = layoutCounters().passes;
  Frame(3);
  EXPECT_EQ(layoutCounters().passes, passes) << "frames of a still tree run no layout pass";

  leaves[17]->SetAnchoredPosition({3, 4});
  // The canvas, the leaf's box (its parent, which lays out its children) and nothing else.
  EXPECT_EQ(NodesOf([] { UpdateLayout(); }), 2);
  EXPECT_EQ(NodesOf([] { UpdateLayout(); }), 0);

  leaves[17]->SetAnchoredPosition({3, 4});  // the same value is no change
  EXPECT_EQ(NodesOf([] { UpdateLayout(); }), 0);

  // A resized box lays out everything below it: the canvas, the box and its four leaves.
  static_cast<RectTransform*>(leaves[17]->parent())->SetSizeDelta({60, 60});
  EXPECT_EQ(NodesOf([] { UpdateLayout(); }), 6);
}

TEST_F(LayoutMarksTest, EveryChangeAGroupDependsOnIsLaidOutAtTheNextPass) {
  const std::vector<float> placed = Xs();
  ASSERT_EQ(placed, (std::vector<float>{0, 110, 220}));
  struct Case {
    const char* change;
    std::function<void()> apply;
    std::vector<float> xs;
  };
  const Case cases[] = {
      {"a child hidden", [&] { items[1]->gameObject()->SetActive(false); }, {0, 110}},
      {"the child shown again", [&] { items[1]->gameObject()->SetActive(true); }, {0, 110, 220}},
      {"a child moved by hand",
       [&] {
         items[2]->SetAnchoredPosition({400, 9});
       },
       {0, 110, 220}},
      {"a child widened",
       [&] {
         items[0]->SetSizeDelta({150, 50});
       },
       {0, 160, 270}},
      {"the spacing", [&] { group->SetSpacing(20); }, {0, 170, 290}},
      {"a child put first", [&] { items[2]->SetAsFirstSibling(); }, {120, 290, 0}},
      {"the group disabled and a child moved",
       [&] {
         group->SetEnabled(false);
         UpdateLayout();
         items[0]->SetAnchoredPosition({7, 0});
       },
       {7, 290, 0}},
      {"the group enabled", [&] { group->SetEnabled(true); }, {120, 290, 0}},
  };
  for (const Case& c : cases) {
    c.apply();
    UpdateLayout();
    EXPECT_EQ(Xs(), c.xs) << c.change;
  }
  // A child added to the group and one taken out of it.
  RectTransform* added = Box("Added", row, 0, 0, 40, 50);
  UpdateLayout();
  EXPECT_EQ(added->anchoredPosition().x, 410);
  items[1]->SetParent(canvas->transform(), false);
  UpdateLayout();
  EXPECT_EQ(added->anchoredPosition().x, 290) << "the row closed the gap of the child taken out";
}

TEST_F(LayoutMarksTest, AScreenOfAnotherSizeAndAScrolledContentLayOutAgain) {
  RectTransform* view = Box("View", canvas->transform(), 0, 500, 200, 200);
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  RectTransform* content = Box("Content", view, 0, 0, 200, 600);
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  UpdateLayout();
  const Vector2 rest = content->anchoredPosition();

  content->SetAnchoredPosition({rest.x, rest.y + 5000});
  UpdateLayout();
  EXPECT_EQ(content->anchoredPosition(), rest) << "a content pushed past its limit is pulled back";

  const Vector2 before = canvas->rectTransform()->sizeDelta();
  Screen::SetSize(1000, 1000);
  UpdateLayout();
  EXPECT_NE(canvas->rectTransform()->sizeDelta(), before);
  EXPECT_EQ(NodesOf([] { UpdateLayout(); }), 0);
}

}  // namespace
}  // namespace uitest
