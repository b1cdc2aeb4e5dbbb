/*
 * Assembles the parts that menu dialogs are made of as trees of scene nodes. BuildFrame makes the
 * full-screen skeleton and WirePopup hands two of its nodes to a Popup; a TitledPanel goes into
 * the frame's group, and buttons and rows go onto the panel. The row builders nest:
 * BuildSettingRow calls BuildSwitchRow, which calls BuildRowHead and adds the switch and its state
 * text. Nothing is remembered between calls, so callers work on through the returned handles.
 */
#include "game/scenes/MenuFrame.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dialogs/SettingSwitch.h"
#include "game/lang/LocalizedText.h"
#include "game/scenes/Layout.h"
#include "game/ui/AdditionButton.h"
#include "game/ui/CanvasHelper.h"
#include "game/ui/Popup.h"

using engine::Vector2;
using engine::ui::SceneNode;

namespace menu {

namespace {
constexpr Vector2 RIBBON_SIZE{640, 150};
// How far the ribbon's centre lies below the panel's top edge. At 150 high the ribbon rises 75 -
// 40 = 35 units above that edge and covers the panel's top 115, which content has to leave free.
constexpr float RIBBON_OVERHANG = 40;
// Labels keep clear of the rounded ends of their buttons and ribbons.
constexpr float LABEL_INSET = 24;
// A switch row: icon, name, switch, its ON / OFF text. Every touch target is at least 44 pt
// (122 layout units on a 390-pt-wide phone).
constexpr Vector2 ROW_ICON{110, 110};
// Centres, counted from the middle of the row. With the widths below, the icon spans -385 to -275,
// the name -255 to 65, the switch 74 to 306 and the state text 310 to 420, so a switch more than 8
// units wider would overlap the state text.
constexpr float ROW_ICON_X = -330, ROW_NAME_X = -95, ROW_SWITCH_X = 190, ROW_STATE_X = 365;
constexpr Vector2 ROW_NAME{320, 100}, ROW_SWITCH{232, 130}, ROW_STATE{110, 100};
constexpr int STATE_FONT = 44;
// Makes the name's box 130 high to hold a second line; it reaches 10 units past the 110-high row
// above and below.
constexpr float ROW_NAME_SPILL = 30;
}  // namespace

SceneNode BuildRowHead(const SceneNode& panel, const char* rowName, const char* icon, const std::string& titleKey,
                       float y) {
  // The anchors span the panel's width, so a width of 0 means as wide as the panel, and the
  // children's x counts from its middle.
  SceneNode row = panel.Child(rowName).Anchors({0, 0.5f}, {1, 0.5f}).Pos(0, y).Size(0, ROW_ICON.y);
  row.Child("Icon").Pos(ROW_ICON_X, 0).Size(ROW_ICON.x, ROW_ICON.y).Picture(icon, INK);
  // A long name takes two lines before it takes a smaller font.
  LocalizedText::Label(row.Child("Name").Pos(ROW_NAME_X, 0).Size(ROW_NAME.x, ROW_NAME.y + ROW_NAME_SPILL), titleKey,
                       LABEL_FONT, INK, engine::TextAlign::MiddleLeft, true);
  return row;
}

SwitchRow BuildSwitchRow(const SceneNode& panel, const char* rowName, const char* icon, const std::string& titleKey,
                         const std::string& buttonName, const std::string& textName, float y) {
  SceneNode row = BuildRowHead(panel, rowName, icon, titleKey, y);
  engine::ui::Button* button = IconButton(row, buttonName, "Icon/switch_on", {ROW_SWITCH_X, 0}, ROW_SWITCH);
  auto* state = LocalizedText::Label(row.Child(textName).Pos(ROW_STATE_X, 0).Size(ROW_STATE.x, ROW_STATE.y),
                                     "switch.on", STATE_FONT, INK);
  return {button, state};
}

SettingSwitch* BuildSettingRow(const SceneNode& panel, const char* rowName, const char* icon,
                               const std::string& titleKey, const std::string& buttonName, const std::string& textName,
                               float y, std::function<bool()> read, std::function<void(bool)> write) {
  SwitchRow row = BuildSwitchRow(panel, rowName, icon, titleKey, buttonName, textName, y);
  // The switch button is a direct child of the row, so its parent is the row's object, which gets
  // the component. Nesting the button deeper would put the component on another node.
  auto* setting = SceneNode(row.button->transform()->parent()->gameObject()).Add<SettingSwitch>();
  setting->Button = row.button;
  setting->TextOnOff = row.state;
  setting->OnSprite = engine::SpriteRegistry::Get("Icon/switch_on");
  setting->OffSprite = engine::SpriteRegistry::Get("Icon/switch_off");
  setting->Read = std::move(read);
  setting->Write = std::move(write);
  return setting;
}

Frame BuildFrame(const std::string& name, engine::Transform* parent, engine::Color backdrop) {
  SceneNode root = SceneNode::Root(name);
  if (parent) root.transform()->SetParent(parent, false);
  root.Stretch();
  SceneNode blur = root.Child("BackgroundBlur").Stretch();
  blur.Fill(backdrop, true);
  // Beside the backdrop, not above it in the tree: the helper gets only this node's rect, so the
  // backdrop keeps the full screen.
  SceneNode safeArea = root.Child("SafeArea").Stretch();
  root.Add<CanvasHelper>()->SafeAreaTransform = safeArea.rect();
  SceneNode group = safeArea.Child("Group").Stretch();
  return {root, blur, safeArea, group};
}

void WirePopup(Popup* popup, const Frame& frame) {
  popup->Group = frame.group.rect();
  popup->BackgroundBlur = frame.backdrop.object()->GetComponent<engine::ui::Image>();
}

engine::ui::Button* SlicedButton(const SceneNode& parent, const std::string& name, const char* sprite, Vector2 position,
                                 Vector2 size, const std::string& label) {
  SceneNode node = parent.Child(name).Pos(position.x, position.y).Size(size.x, size.y);
  node.Sliced(sprite);
  auto* button = node.Tappable();
  node.Add<AdditionButton>();
  // An empty key creates no Label child at all, so code must not look for one on such a button.
  if (!label.empty())
    LocalizedText::AllowTwoLines(
        LocalizedText::Label(node.Child("Label").Stretch(LABEL_INSET, 0, LABEL_INSET, 0), label, BUTTON_FONT));
  return button;
}

engine::ui::Button* IconButton(const SceneNode& parent, const std::string& name, const char* sprite, Vector2 position,
                               Vector2 size, engine::Color color) {
  SceneNode node = parent.Child(name).Pos(position.x, position.y).Size(size.x, size.y);
  node.Picture(sprite, color)->SetPreserveAspect(true);
  auto* button = node.Tappable();
  node.Add<AdditionButton>();
  return button;
}

SceneNode TitledPanel(const SceneNode& group, const std::string& title, Vector2 size) {
  SceneNode panel = group.Child("Panel").Size(size.x, size.y);
  panel.Sliced("UI/panel", engine::Color::white(), true);
  SceneNode ribbon = panel.Child("Title").Anchor({0.5f, 1}).Pos(0, -RIBBON_OVERHANG).Size(RIBBON_SIZE.x, RIBBON_SIZE.y);
  ribbon.Sliced("UI/panel_header", layout::kRibbonTint);
  LocalizedText::AllowTwoLines(
      LocalizedText::Label(ribbon.Child("Label").Stretch(LABEL_INSET, 18, LABEL_INSET, 0), title, TITLE_FONT));
  return panel;
}

}  // namespace menu
