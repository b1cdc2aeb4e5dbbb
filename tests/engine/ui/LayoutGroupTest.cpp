/*
 * Checks where the horizontal and grid layout groups put their children and what size they give
 * them. Each test changes settings or hides children, lets a layout run through Frame or a direct
 * SetLayout call, and then compares child centres measured from the group's lower-left corner. The
 * row fixture is shared, while the grid test builds its own group on the same canvas.
 */
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace uitest {
namespace {

class LayoutGroupTest : public UiScene {
 protected:
  // A 500 × 100 row at the canvas origin holding three 100 × 50 children with centred pivots.
  void SetUp() override {
    UiScene::SetUp();
    canvas = MakeCanvas();
    row = Box("Row", canvas->transform(), 0, 0, 500, 100);
    group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetPadding({5, 5, 10, 0});
    for (int i = 0; i < 3; ++i) {
      RectTransform* child = Box("Item" + std::to_string(i), row, 0, 0, 100, 50);
      child->SetPivot({0.5f, 0.5f});
      items.push_back(child);
    }
  }

  // Centre of a child in the row's rectangle (lower-left origin).
  Vector2 Centre(RectTransform* child) {
    // Subtracting the row's corner makes the result independent of where the row lies, and
    // starting from the lower-left corner makes it independent of the child's pivot.
    Vector2 min = LayoutMin(child, canvas) - LayoutMin(row, canvas);
    return min + child->rect().size() / 2;
  }

  void ExpectCentres(const std::vector<float>& xs, float y) {
    std::vector<RectTransform*> shown;
    for (auto* item : items)
      if (item->gameObject()->activeSelf()) shown.push_back(item);
    // xs lists shown children only, in item order. The assertion leaves this helper on a mismatch,
    // which keeps the loop below from indexing past shown.
    ASSERT_EQ(shown.size(), xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
      EXPECT_NEAR(Centre(shown[i]).x, xs[i], 1e-3f) << "child " << i;
      EXPECT_NEAR(Centre(shown[i]).y, y, 1e-3f) << "child " << i;
    }
  }

  Canvas* canvas = nullptr;
  RectTransform* row = nullptr;
  HorizontalLayoutGroup* group = nullptr;
  std::vector<RectTransform*> items;
};

struct AlignmentCase {
  TextAnchor alignment;
  std::vector<float> allX;  // three children shown
  std::vector<float> withoutMiddle;
  float y;
};

// Three children take 3 * 100 + 2 * 10 = 320. Centred, they start at 5 + (490 - 320) / 2 = 90, so
// the first centre is 140. With one hidden, 210 is taken, the start is 145 and the centres are 195
// and 305. Against the top, y is 90 - 25 = 65.
TEST_F(LayoutGroupTest, RowPlacesShownChildrenAndClosesGapsWhenOneIsHidden) {
  // Inner area: x 5..495 (490 wide), y 0..90 from the bottom (top padding 10).
  const AlignmentCase cases[] = {
      {TextAnchor::UpperLeft, {55, 165, 275}, {55, 165}, 65},
      {TextAnchor::MiddleCenter, {140, 250, 360}, {195, 305}, 45},
      {TextAnchor::LowerRight, {225, 335, 445}, {335, 445}, 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    group->SetChildAlignment(c.alignment);
    // The previous round left the middle child hidden.
    items[1]->gameObject()->SetActive(true);
    Frame();
    ExpectCentres(c.allX, c.y);

    items[1]->gameObject()->SetActive(false);
    Frame();
    ExpectCentres(c.withoutMiddle, c.y);
  }
}

TEST_F(LayoutGroupTest, ForceExpandSpreadsSlotsOrSizes) {
  group->SetChildForceExpandWidth(true);
  Frame();
  // Free width 490 - 320 = 170 spread over three slots; children keep their width.
  float slot = 100 + 170.0f / 3;
  // Each slot is about 156.67 wide and a child sits at its slot's left edge, giving centres of
  // about 55, 221.67 and 388.33.
  ExpectCentres({55, 55 + slot + 10, 55 + 2 * (slot + 10)}, 65);
  EXPECT_NEAR(items[0]->rect().width, 100, 1e-3f);

  group->SetChildControlWidth(true);
  group->SetChildControlHeight(true);
  group->SetChildForceExpandHeight(true);
  Frame();
  // With controlled sizes the children fill the slots themselves: 490 less two gaps of 10, split
  // in three. Their height becomes the full inner 90.
  float width = (490 - 20) / 3.0f;
  for (auto* item : items) {
    EXPECT_NEAR(item->rect().width, width, 1e-3f);
    EXPECT_NEAR(item->rect().height, 90, 1e-3f);
  }
}

TEST_F(LayoutGroupTest, NoActiveChildLeavesEverythingAlone) {
  // No frame may run before all are hidden, since the group would replace the hand-set positions
  // of children still shown.
  for (auto* item : items) {
    item->SetAnchoredPosition({7, 8});
    item->gameObject()->SetActive(false);
  }
  Frame();
  for (auto* item : items) EXPECT_EQ(item->anchoredPosition(), (Vector2{7, 8}));
}

TEST_F(LayoutGroupTest, LayoutIsAvailableBeforeTheNextFrame) {
  items[0]->gameObject()->SetActive(false);
  // Lays out directly; no Frame follows, so the positions checked come from this call alone.
  group->SetLayout();
  ExpectCentres({55, 165}, 65);
}

struct GridCase {
  const char* name;
  GridLayoutGroup::Constraint constraint;
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::StartAxis axis;
  std::vector<Vector2> centres;
};

TEST_F(LayoutGroupTest, GridFillsCellsFromItsCorner) {
  using G = GridLayoutGroup;
  // Cells of 100 in a 300 square fit three to a line, so flexible puts the fourth cell on a second
  // line, while two columns need three rows. From the lower right, filling starts at y 150 and not
  // 50, because the block of two rows stays at the top.
  const GridCase cases[] = {
      {"flexible, upper left",
       G::Constraint::Flexible,
       G::Corner::UpperLeft,
       G::StartAxis::Horizontal,
       {{50, 250}, {150, 250}, {250, 250}, {50, 150}, {150, 150}}},
      {"two columns",
       G::Constraint::FixedColumnCount,
       G::Corner::UpperLeft,
       G::StartAxis::Horizontal,
       {{50, 250}, {150, 250}, {50, 150}, {150, 150}, {50, 50}}},
      {"lower right",
       G::Constraint::Flexible,
       G::Corner::LowerRight,
       G::StartAxis::Horizontal,
       {{250, 150}, {150, 150}, {50, 150}, {250, 250}, {150, 250}}},
      {"vertical first",
       G::Constraint::Flexible,
       G::Corner::UpperLeft,
       G::StartAxis::Vertical,
       {{50, 250}, {50, 150}, {50, 50}, {150, 250}, {150, 150}}},
  };
  RectTransform* grid = Box("Grid", canvas->transform(), 0, 200, 300, 300);
  auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
  layout->SetCellSize({100, 100});
  layout->SetConstraintCount(2);
  std::vector<RectTransform*> cells;
  // Created at 10 × 10, so the width check below shows that the group resizes them.
  for (int i = 0; i < 5; ++i) cells.push_back(Box("Cell" + std::to_string(i), grid, 0, 0, 10, 10));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    layout->SetConstraint(c.constraint);
    layout->SetStartCorner(c.corner);
    layout->SetStartAxis(c.axis);
    Frame();
    for (int i = 0; i < 5; ++i) {
      Vector2 centre = LayoutMin(cells[i], canvas) - LayoutMin(grid, canvas) + Vector2{50, 50};
      EXPECT_NEAR(centre.x, c.centres[i].x, 1e-3f) << "cell " << i;
      EXPECT_NEAR(centre.y, c.centres[i].y, 1e-3f) << "cell " << i;
      EXPECT_NEAR(cells[i]->rect().width, 100, 1e-3f);
    }
  }
}

}  // namespace
}  // namespace uitest
