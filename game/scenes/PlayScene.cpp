#include "game/scenes/PlayScene.h"
#include "game/lang/LocalizedText.h"

#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneBuilder.h"
#include "engine/ui/Text.h"
#include "game/aids/BoardAnalyst.h"
#include "game/aids/HintController.h"
#include "game/aids/MovesWatcher.h"
#include "game/core/BoardFit.h"
#include "game/core/Bottle.h"
#include "game/core/LevelController.h"
#include "game/core/PlayController.h"
#include "game/core/PlayProgress.h"
#include "game/core/TutorialPointer.h"
#include "game/core/UIPlay.h"
#include "game/core/WinPopup.h"
#include "game/scenes/Layout.h"
#include "game/scenes/Templates.h"
#include "game/ui/AdditionButton.h"
#include "game/ui/BoardNotice.h"
#include "game/ui/CanvasHelper.h"
#include "game/ui/CoverImage.h"
#include "game/ui/HighLightButton.h"
#include "game/ui/MapButton.h"

using engine::ui::SceneNode;
using namespace layout;

namespace {

constexpr float kBoardWidth = 1080 / kBoardScale;
constexpr float kBoardHeight = kRows * kRowHeight + (kRows - 1) * kRowSpacing;

engine::ui::RectTransform* RectTransform(engine::Component* component) {
  return engine::ui::RectTransform::Of(component->transform());
}

SceneNode Canvas() {
  SceneNode canvas = SceneNode::Root("PlayCanvas");
  canvas.Add<engine::ui::Canvas>()->SetSortingOrder(kPlayCanvasOrder);
  canvas.Add<engine::ui::CanvasScaler>()->SetMatchWidthOrHeight(0);
  return canvas;
}

// Three rows of five slots, centred in the space between the top and bottom controls, and above
// them the layer a pouring bottle's body moves into.
void Board(const SceneNode& canvas, PlayController* play) {
  SceneNode area = canvas.Child("BoardArea").Stretch(0, kBoardBottom, 0, kBoardTop);
  SceneNode board = area.Child("Board").Size(kBoardWidth, kBoardHeight).Scale(kBoardScale);
  auto* grid = board.Add<engine::ui::GridLayoutGroup>();
  grid->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(1);
  grid->SetCellSize({kBoardWidth, kRowHeight});
  grid->SetSpacing({0, kRowSpacing});
  grid->SetChildAlignment(engine::TextAlign::MiddleCenter);
  for (int r = 0; r < kRows; ++r) {
    SceneNode row = board.Child("HorizontalLayoutGroups" + std::to_string(r));
    auto* group = row.Add<engine::ui::HorizontalLayoutGroup>();
    group->SetSpacing(kColumnSpacing);
    group->SetChildAlignment(engine::TextAlign::MiddleCenter);
    play->HorizontalLayoutGroups.push_back(group);
    for (int c = 0; c < kSlotsPerRow; ++c) {
      const int index = r * kSlotsPerRow + c;
      engine::GameObject* slot = engine::Prefab::Instantiate(templates::BOTTLE, row.transform());
      slot->SetName("Bottles" + std::to_string(index));
      play->Bottles.push_back(slot->GetComponent<Bottle>());
    }
  }
  play->TempBottleTrans = area.Child("TempBottleTrans").Size(kBoardWidth, kBoardHeight).Scale(kBoardScale).rect();
  auto* fit = area.Add<BoardFit>();
  fit->Area = area.rect();
  fit->Board = board.rect();
  fit->Grid = grid;
  fit->TempBottleTrans = play->TempBottleTrans;
  for (auto* group : play->HorizontalLayoutGroups) fit->Rows.push_back(group->transform());
  fit->Bottles = play->Bottles;
  board::Measures& m = fit->Measures;
  m.cellWidth = kBottleWidth;
  m.cellHeight = kRowHeight;
  m.rowSpacing = kRowSpacing;
  m.headroom = kBoardHeadroom;
  m.minColumnSpacing = kColumnSpacing;
  m.maxColumnSpacing = kMaxColumnSpacing;
  m.margin = kBoardMargin;
  m.sideLane = kBoardSideLane;
  m.maxScale = kBoardMaxScale;
  m.maxRows = kRows;
  m.authoredColumns = kSlotsPerRow;
  m.maxColumns = kMaxSlotsPerRow;
}

engine::ui::Button* IconButton(const SceneNode& parent, const std::string& name, const char* icon,
                               engine::Vector2 anchor, float x, float y, float size) {
  SceneNode node = parent.Child(name).Anchor(anchor).Pos(x, y).Size(size, size);
  node.Picture("UI/circle", {1, 1, 1, 0.92f});
  auto* button = node.Tappable();
  node.Add<AdditionButton>();
  node.Child("Icon").Size(size * 0.62f, size * 0.62f).Picture(icon, kInk);
  return button;
}

// The map button under the menu; the tap area of the level's label.
constexpr float kMapButtonSize = 128, kMapButtonY = kTopButtonY - 170, kLevelLabelY = -125;
constexpr engine::Vector2 kLevelLabelTap{420, 190};

// The controls: menu with its warning mark and replay at the top, the level between them, undo
// with its counter and ad mark and the extra bottle above the banner, the tutorial hint.
UIPlay* Hud(const SceneNode& canvas) {
  SceneNode hud = canvas.Child("UIPlay").Stretch();
  auto* ui = hud.Add<UIPlay>();
  ui->ButtonMenu = IconButton(hud, "ButtonMenu", "Icon/menu", {0, 1}, kTopButtonInset, kTopButtonY, kTopButtonSize);
  SceneNode menu(ui->ButtonMenu->gameObject());
  ui->ImageWarning = menu.Child("ImageWarning").Anchor({1, 1}).Pos(-18, -18).Size(56, 56).Picture("Icon/warning");
  ui->ButtonReplay =
      IconButton(hud, "ButtonReplay", "Icon/replay", {1, 1}, -kTopButtonInset, kTopButtonY, kTopButtonSize);
  auto* map = hud.Add<MapButton>();
  map->ButtonMap = IconButton(hud, "ButtonMap", "Icon/map", {0, 1}, kTopButtonInset, kMapButtonY, kMapButtonSize);
  // The level's caption and number are a way to the map too.
  SceneNode label =
      hud.Child("ButtonLevel").Anchor({0.5f, 1}).Pos(0, kLevelLabelY).Size(kLevelLabelTap.x, kLevelLabelTap.y);
  label.Fill(engine::Color::clear(), true);
  map->ButtonLevel = label.Tappable();

  LocalizedText::Label(hud.Child("LevelCaption").Anchor({0.5f, 1}).Pos(0, -85).Size(400, 60), "play.level", 48,
                       {1, 1, 1, 0.85f});
  // As wide as the room between the top corners' buttons: a long daily label shrinks instead.
  ui->TextLevel = hud.Child("TextLevel").Anchor({0.5f, 1}).Pos(0, -160).Size(660, 110).Label("1", 100);
  // The tip sits below the sky's moon, over plain sky (white on the moon read at 1.6 : 1); a long
  // one takes two lines before a smaller size.
  ui->TextTut = LocalizedText::Label(hud.Child("TextTut").Anchor({0.5f, 1}).Pos(0, -480).Size(960, 124), "play.tip", 46,
                                     engine::Color::white(), engine::TextAlign::MiddleCenter, true);

  ui->ButtonUndo =
      IconButton(hud, "ButtonUndo", "Icon/undo", {0.5f, 0}, -kBottomButtonX, kBottomButtonY, kBottomButtonSize);
  SceneNode undo(ui->ButtonUndo->gameObject());
  SceneNode badge = undo.Child("Badge").Anchor({1, 1}).Pos(-14, -14).Size(70, 70);
  badge.Picture("UI/circle", {0.93f, 0.19f, 0.19f, 1});
  ui->TextUndo = badge.Child("TextUndo").Stretch().Label("5", 44);
  ui->AdsUndo = undo.Child("AdsUndo").Anchor({1, 1}).Pos(-14, -14).Size(74, 74).Active(false);
  SceneNode(ui->AdsUndo).Picture("Icon/video");
  ui->ButtonMoreBotte = IconButton(hud, "ButtonMoreBotte", "Icon/add_bottle", {0.5f, 0}, kBottomButtonX, kBottomButtonY,
                                   kBottomButtonSize);
  SceneNode more(ui->ButtonMoreBotte->gameObject());
  more.Child("AdMark").Anchor({1, 1}).Pos(-14, -14).Size(74, 74).Picture("Icon/video");
  return ui;
}

// The play aids: the hint button left of undo, the glows it lays behind two bottles, the "No moves
// left" notice over the board and the rings that pulse on undo, extra bottle and replay.
constexpr float kHintButtonX = -kBottomButtonX - kBottomButtonPitch;
constexpr float kGlowMargin = 26, kPulseRingScale = 1.18f;
constexpr engine::Color kHintFromGlow{1, 0.93f, 0.45f, 0.95f}, kHintToGlow{0.55f, 1, 0.75f, 0.85f};
constexpr float kNoticeWidth = 720, kNoticeHeight = 170, kNoticeY = 60;
constexpr int kNoticeFont = 64;

engine::ui::Image* HintGlow(const SceneNode& aids, const std::string& name, engine::Color color) {
  return aids.Child(name).Stretch(-kGlowMargin).Active(false).Picture("Aids/glow", color);
}

// A word just above a glow's bottle, in the glow's colour.
engine::ui::Text* GlowWord(engine::ui::Image* glow, const std::string& name, const std::string& key) {
  // As wide as the glow: two neighbours' words never meet, a long one shrinks over its bottle.
  SceneNode word = SceneNode(glow->gameObject())
                       .Child(name)
                       .Anchors({0, 1}, {1, 1})
                       .Pivot({0.5f, 0})
                       .Pos(0, -kGlowMargin + 8)
                       .Size(0, 80)
                       .Active(false);
  return LocalizedText::Label(word, key, 56, glow->color());
}

SceneNode PulseRing(MovesWatcher* watcher, engine::ui::Button* button, float size) {
  const int index = static_cast<int>(watcher->Pulses.size());
  SceneNode ring = SceneNode(button->gameObject())
                       .Child("Pulses" + std::to_string(index))
                       .Size(size * kPulseRingScale, size * kPulseRingScale)
                       .Active(false);
  watcher->Pulses.push_back(ring.Picture("Aids/ring"));
  watcher->PulseButtons.push_back(button);
  return ring;
}

HintController* Aids(const SceneNode& hud, UIPlay* ui, PlayController* play) {
  SceneNode aids = hud.Child("PlayAids").Stretch();
  auto* analyst = aids.Add<BoardAnalyst>();
  analyst->PlayController = play;
  auto* hint = aids.Add<HintController>();
  hint->PlayController = play;
  hint->BoardAnalyst = analyst;
  hint->ButtonHint =
      IconButton(hud, "ButtonHint", "Aids/bulb", {0.5f, 0}, kHintButtonX, kBottomButtonY, kBottomButtonSize);
  hint->ImageHintFrom = HintGlow(aids, "ImageHintFrom", kHintFromGlow);
  hint->ImageHintTo = HintGlow(aids, "ImageHintTo", kHintToGlow);
  hint->TextHintFrom = GlowWord(hint->ImageHintFrom, "TextHintFrom", "hint.from");
  hint->TextHintTo = GlowWord(hint->ImageHintTo, "TextHintTo", "hint.to");

  auto* watcher = aids.Add<MovesWatcher>();
  watcher->PlayController = play;
  watcher->BoardAnalyst = analyst;
  SceneNode notice = aids.Child("NoMovesNotice").Pos(0, kNoticeY).Size(kNoticeWidth, kNoticeHeight).Active(false);
  notice.Sliced("UI/panel");
  LocalizedText::Label(notice.Child("TextNoMoves").Stretch(24, 0, 24, 0), "play.nomoves", kNoticeFont, kInk);
  watcher->NoMovesNotice = notice;
  PulseRing(watcher, ui->ButtonUndo, kBottomButtonSize);
  // The extra-bottle icon pulses only beside the notice, when another bottle is what helps; at
  // other times a board at rest is still.
  auto* pulse = PulseRing(watcher, ui->ButtonMoreBotte, kBottomButtonSize).Add<HighLightButton>();
  pulse->ImageIcon = ui->ButtonMoreBotte->transform()->Find("Icon")->gameObject()->GetComponent<engine::ui::Image>();
  PulseRing(watcher, ui->ButtonReplay, kTopButtonSize);
  return hint;
}

// The scorekeeper with its labels: a hard level's tag under the number and, right of the extra
// bottle, the "DAILY" button.
constexpr float kDailyButtonX = kBottomButtonX + kBottomButtonPitch, kTagY = -238;
constexpr engine::Color kTagColor{0.93f, 0.36f, 0.25f, 1}, kDailyStar{0.98f, 0.72f, 0.2f, 1};
constexpr float kBoardNoticeY = 380;
constexpr engine::Vector2 kBoardNoticeSize{900, 260};

void Progress(const SceneNode& hud, UIPlay* ui, PlayController* play) {
  auto* progress = hud.Add<PlayProgress>();
  progress->PlayController = play;
  play->PlayProgress = progress;
  progress->TextLevel = ui->TextLevel;
  progress->TextCaption = hud.transform()->Find("LevelCaption")->gameObject()->GetComponent<engine::ui::Text>();
  SceneNode tag = hud.Child("TagBadge").Anchor({0.5f, 1}).Pos(0, kTagY).Size(300, 64).Active(false);
  tag.Sliced("UI/panel", kTagColor);
  progress->TagBadge = tag.object();
  progress->TextTag = LocalizedText::Label(tag.Child("TextTag").Stretch(), "play.hard", 40);

  SceneNode daily = hud.Child("ButtonDaily")
                        .Anchor({0.5f, 0})
                        .Pos(kDailyButtonX, kBottomButtonY)
                        .Size(kBottomButtonSize, kBottomButtonSize);
  daily.Picture("UI/circle", {1, 1, 1, 0.92f});
  progress->ButtonDaily = daily.Tappable();
  daily.Add<AdditionButton>();
  daily.Child("Icon").Pos(0, 28).Size(72, 72).Picture("Icon/star", kDailyStar);
  // The word's box is the disc's chord below the star, so a long word shrinks inside the disc.
  progress->TextDaily =
      LocalizedText::Label(daily.Child("TextDaily").Pos(0, -34).Size(124, 40), "play.daily", 36, kInk);

  // Why a shared board did not open: a panel over the board for a few seconds.
  SceneNode notice =
      hud.Child("BoardNotice").Pos(0, kBoardNoticeY).Size(kBoardNoticeSize.x, kBoardNoticeSize.y).Active(false);
  notice.Sliced("UI/panel");
  auto* boardNotice = hud.Add<BoardNotice>();
  boardNotice->Panel = notice.object();
  boardNotice->TextNotice = LocalizedText::Label(notice.Child("TextNotice").Stretch(40, 20, 40, 20), "code.malformed",
                                                 48, kInk, engine::TextAlign::MiddleCenter, true);
  progress->BoardNotice = boardNotice;
}

// Level 1's pointer: a ring over the bottle to tap and the word above it, drawn over the board.
void TeachFirstLevel(const SceneNode& hud, PlayController* play, engine::ui::Text* hintWord) {
  SceneNode node = hud.Child("TutorialPointer").Stretch();
  auto* pointer = node.Add<TutorialPointer>();
  pointer->PlayController = play;
  pointer->Ring = node.Child("ImageTutorialRing")
                      .Size(kTutorialRing, kTutorialRing)
                      .Active(false)
                      .Picture("Aids/ring", kTutorialInk);
  pointer->Label = LocalizedText::Label(node.Child("TextTutorialTap").Pivot({0.5f, 0}).Size(400, 90).Active(false),
                                        "tutorial.tap", 64, kTutorialInk);
  pointer->HintWord = hintWord;
}

}  // namespace

void BuildPlayScene() {
  engine::BuildScope scope;
  auto* levels = SceneNode::Root("LevelController").Add<LevelController>();
  SceneNode canvas = Canvas();
  SceneNode backgroundNode = canvas.Child("ImageBackground").Stretch();
  engine::ui::Image* background = backgroundNode.Picture("Theme/bg0");
  backgroundNode.Add<CoverImage>()->Target = background;
  SceneNode playNode = canvas.Child("PlayController").Stretch();
  auto* play = playNode.Add<PlayController>();
  play->LevelController = levels;
  Board(canvas, play);
  playNode.transform()->SetAsLastSibling();
  UIPlay* ui = Hud(canvas);
  HintController* hint = Aids(SceneNode(ui->gameObject()), ui, play);
  Progress(SceneNode(ui->gameObject()), ui, play);
  canvas.Add<CanvasHelper>()->SafeAreaTransform = RectTransform(ui);
  ui->ImageBackground = background;
  ui->PlayController = play;
  TeachFirstLevel(SceneNode(ui->gameObject()), play, hint->TextHintFrom);
  play->UiPlay = ui;
  play->CompleteEffect = {templates::COMPLETE_EFFECT};
  play->WinEffect = {templates::WIN_EFFECT};
  engine::GameObject* popup = engine::Prefab::Instantiate(templates::WIN_POPUP, canvas.transform());
  ui->WinPopup = popup ? popup->GetComponent<WinPopup>() : nullptr;
  if (ui->WinPopup) ui->WinPopup->PlayController = play;
}
