// The template of the level map: the menu dialogs' frame and panel, the total stars under the
// title, and a clipped scroll view holding a few chapter blocks of twenty level cells each, which
// the map moves and redraws as the player scrolls.
#include <string>

#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MapChapter.h"
#include "game/dialogs/DialogMap.h"
#include "game/lang/LocalizedText.h"
#include "game/scenes/MenuFrame.h"
#include "game/scenes/Templates.h"
#include "game/ui/AdditionButton.h"

using engine::Vector2;
using engine::ui::SceneNode;

namespace {

// Heights in the panel are measured from its centre, so its top edge is at 790 and its bottom edge
// at -790.
constexpr Vector2 MAP_PANEL{960, 1580};
constexpr Vector2 CLOSE_POS{-64, -64}, CLOSE_SIZE{120, 120};
// The total under the ribbon; the view of the chapters below it.
constexpr float TOTAL_Y = 590, VIEW_TOP = 530, VIEW_BOTTOM = 40;
// The total's box is 80 high around 590, so it ends at 550, 20 above the top of the view.
constexpr Vector2 TOTAL_STAR{70, 70}, TOTAL_TEXT{520, 80};
constexpr float VIEW_WIDTH = 900;
// A chapter block: its header, then four rows of five cells.
constexpr float CHAPTER_HEIGHT = 800, HEADER_Y = -58, FIRST_ROW_Y = -190, ROW_STEP = 162, COLUMN_STEP = 168;
constexpr float CARD_INSET = 12;
constexpr Vector2 CHAPTER_TITLE{440, 80}, CHAPTER_STARS{170, 70}, HEADER_STAR{56, 56};
// Across the header, the title spans -400 to 40, the star 202 to 258 and the count 260 to 430; a
// wider title or count has to fit these gaps and the card's edge at 438.
constexpr float CHAPTER_TITLE_X = -180, HEADER_STAR_X = 230, CHAPTER_STARS_X = 345;
// The outer columns stand 336 from the centre and a ring reaches 82 further, to 418, inside the
// card's edge at 438. In the last row the ring ends 758 below the block's top, inside the card's
// end at 788.
constexpr float DISC = 132, RING = 164, CELL_STAR = 40, CELL_STAR_STEP = 38, CELL_STAR_Y = -60;
constexpr Vector2 LOCK_SIZE{46, 46}, LOCK_POS{44, -44};
// The view is 1280 high and a block 800, so at most three stacked blocks can show at once; the
// fourth is spare for scrolling. A taller view or a shorter block may need a larger pool.
constexpr int POOL = 4, NUMBER_FONT = 54, HEADER_FONT = 48, TOTAL_FONT = 52;
constexpr engine::Color kCard{0.93f, 0.94f, 0.98f, 1}, kStar{1, 0.78f, 0.2f, 1}, kRing{0.98f, 0.63f, 0.21f, 1};
constexpr engine::Color kLockInk{0.24f, 0.27f, 0.40f, 0.7f};

// Places the cell by its index in the block, counted from 0 along rows of five, and returns its
// parts for MapChapter to redraw. Index 7 is row 1, column 2: x 0, y -352, named "Level8".
MapChapter::Cell BuildCell(const SceneNode& block, int index) {
  const int row = index / 5, column = index % 5;
  SceneNode cell =
      block.Child("Level" + std::to_string(index + 1))
          .Anchor({0.5f, 1})
          .Pos(COLUMN_STEP * static_cast<float>(column - 2), FIRST_ROW_Y - ROW_STEP * static_cast<float>(row))
          .Size(DISC, DISC);
  MapChapter::Cell out;
  // The ring is 32 wider than the disc, so 16 shows all round once it is switched on; it starts
  // hidden.
  out.Ring = cell.Child("Ring").Size(RING, RING).Active(false).Picture("Aids/ring", kRing);
  // The disc picture sits on the cell node itself, the same node that is made tappable, so the
  // whole disc is the button.
  out.Disc = cell.Picture("UI/circle");
  out.Button = cell.Tappable();
  cell.Add<AdditionButton>();
  out.Number = cell.Child("Number").Pos(0, 6).Size(DISC, 80).Label("1", NUMBER_FONT, menu::INK);
  // The stars stand at x -38, 0 and 38, left to right by index, across the disc's lower edge (the
  // disc's radius is 66).
  for (int s = 0; s < 3; ++s)
    out.Stars[static_cast<std::size_t>(s)] = cell.Child("Stars" + std::to_string(s))
                                                 .Pos(CELL_STAR_STEP * static_cast<float>(s - 1), CELL_STAR_Y)
                                                 .Size(CELL_STAR, CELL_STAR)
                                                 .Picture("Icon/star");
  out.Lock =
      cell.Child("Lock").Pos(LOCK_POS.x, LOCK_POS.y).Size(LOCK_SIZE.x, LOCK_SIZE.y).Picture("Icon/lock", kLockInk);
  return out;
}

// The index only names the block. No position is set, so all blocks of the pool start at the same
// place until the map moves them.
MapChapter* BuildChapter(const SceneNode& content, int index) {
  SceneNode block = content.Child("Chapter" + std::to_string(index + 1))
                        .Anchor({0.5f, 1})
                        .Pivot({0.5f, 1})
                        .Size(VIEW_WIDTH, CHAPTER_HEIGHT);
  auto* chapter = block.Add<MapChapter>();
  block.Child("Card").Stretch(CARD_INSET).Sliced("UI/panel", kCard);
  chapter->TextTitle = LocalizedText::Label(
      block.Child("TextTitle").Anchor({0.5f, 1}).Pos(CHAPTER_TITLE_X, HEADER_Y).Size(CHAPTER_TITLE.x, CHAPTER_TITLE.y),
      "map.chapter", HEADER_FONT, menu::INK, engine::TextAlign::MiddleLeft);
  block.Child("StarIcon")
      .Anchor({0.5f, 1})
      .Pos(HEADER_STAR_X, HEADER_Y)
      .Size(HEADER_STAR.x, HEADER_STAR.y)
      .Picture("Icon/star", kStar);
  // 60 is the most a chapter can give: twenty levels of three stars.
  chapter->TextStars = block.Child("TextStars")
                           .Anchor({0.5f, 1})
                           .Pos(CHAPTER_STARS_X, HEADER_Y)
                           .Size(CHAPTER_STARS.x, CHAPTER_STARS.y)
                           .Label("0/60", HEADER_FONT, menu::INK, engine::TextAlign::MiddleLeft);
  // Cells are added in level order, so an index into Cells is the level's place within its
  // chapter.
  for (int i = 0; i < MapChapter::LEVELS; ++i) chapter->Cells.push_back(BuildCell(block, i));
  return chapter;
}

engine::GameObject* BuildDialogMap(engine::Transform* parent) {
  menu::Frame frame = menu::BuildFrame("DialogMap", parent);
  auto* dialog = frame.root.Add<DialogMap>();
  menu::WirePopup(dialog, frame);
  SceneNode panel = menu::TitledPanel(frame.group, "map.title", MAP_PANEL);
  // The zero-size node at the panel's top right corner makes CLOSE_POS an offset from that corner:
  // the 120-wide button ends 4 inside both edges.
  dialog->ButtonClose = menu::IconButton(panel.Child("Corner").Anchor({1, 1}).Size(0, 0), "ButtonClose", "Icon/close",
                                         CLOSE_POS, CLOSE_SIZE, menu::INK);
  // The width is the star's 70 plus the text's 520, which centres icon and text together under the
  // title.
  SceneNode total = panel.Child("Total").Pos(0, TOTAL_Y).Size(TOTAL_TEXT.x + TOTAL_STAR.x, TOTAL_TEXT.y);
  total.Child("StarIcon")
      .Anchor({0, 0.5f})
      .Pos(TOTAL_STAR.x / 2, 0)
      .Size(TOTAL_STAR.x, TOTAL_STAR.y)
      .Picture("Icon/star", kStar);
  // The left inset is the star's width plus a gap of 16, so the text starts clear of the icon.
  dialog->TextTotal = LocalizedText::Label(total.Child("TextTotal").Stretch(TOTAL_STAR.x + 16, 0, 0, 0), "map.total",
                                           TOTAL_FONT, menu::INK, engine::TextAlign::MiddleLeft);

  // The top inset turns VIEW_TOP, measured from the centre, into a distance from the panel's top:
  // 790 - 530 = 260. With 40 left at the bottom the view is 1280 high.
  SceneNode view = panel.Child("View").Stretch(0, VIEW_BOTTOM, 0, MAP_PANEL.y / 2 - VIEW_TOP);
  // The mask needs a graphic for its shape; this fill gives it the view's full rectangle and is
  // itself not drawn.
  view.Fill(engine::Color::white(), true);
  view.Add<engine::ui::Mask>()->SetShowMaskGraphic(false);
  auto* scroll = view.Add<engine::ui::ScrollRect>();
  scroll->SetHorizontal(false);
  // Pinned and pivoted at the top, so a greater height extends the content downward and the first
  // chapter stays at the top. It is built one chapter high.
  SceneNode content = view.Child("Content").Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size(VIEW_WIDTH, CHAPTER_HEIGHT);
  scroll->SetContent(content.rect());
  dialog->Scroll = scroll;
  dialog->Content = content.rect();
  // Passed on so that the dialog spaces the chapters by the same height the blocks are built with.
  dialog->ChapterHeight = CHAPTER_HEIGHT;
  for (int i = 0; i < POOL; ++i) dialog->Chapters.push_back(BuildChapter(content, i));
  return dialog->gameObject();
}

}  // namespace

void templates::RegisterMapDialog() { engine::Prefab::Register(DIALOG_MAP, BuildDialogMap); }
