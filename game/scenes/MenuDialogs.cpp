#include "game/scenes/MenuDialogs.h"

#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/MenuFrame.h"
#include "game/scenes/MenuMotionScene.h"
#include "game/scenes/ShopDialogTemplate.h"
#include "game/scenes/Templates.h"
#include "game/ui/DialogOption.h"
#include "game/ui/DialogSetting.h"
#include "game/aids/SymbolsSwitch.h"

using engine::Vector2;
using engine::ui::SceneNode;

namespace {

// Options: a tall panel with the two switch rows and three wide buttons.
constexpr Vector2 OPTION_PANEL{880, 1240};
constexpr float OPTION_SOUND_Y = 330, OPTION_VIBRATE_Y = 160;
constexpr Vector2 WIDE_BUTTON{620, 150};
constexpr float SETTING_BUTTON_Y = -40, SHOP_BUTTON_Y = -230, RATE_BUTTON_Y = -420;
constexpr Vector2 BUTTON_ICON{96, 96};
constexpr float BUTTON_ICON_X = -220;
constexpr Vector2 WARNING_SIZE{84, 84};

// Settings: the two switch rows only.
constexpr Vector2 SETTING_PANEL{880, 760};
constexpr float SETTING_SOUND_Y = 90, SETTING_VIBRATE_Y = -100;
// The colour symbols' row, below the other two.
constexpr float SETTING_SYMBOLS_Y = -280;

// A switch row: icon, name, switch, its ON / OFF text.
constexpr Vector2 ROW_ICON{110, 110};
constexpr float ROW_ICON_X = -310, ROW_NAME_X = -110, ROW_SWITCH_X = 150, ROW_STATE_X = 320;
// Touch targets of at least 44 pt (about 125 layout units on a 1080-wide phone).
constexpr Vector2 ROW_NAME{260, 100}, ROW_SWITCH{224, 126}, ROW_STATE{120, 100};
constexpr Vector2 CLOSE_SIZE{132, 132};
constexpr Vector2 CLOSE_POS{-70, -70};
constexpr int STATE_FONT = 44;

struct SwitchRow {
  engine::ui::Button* button;
  engine::ui::Text* state;
};

SwitchRow BuildSwitchRow(const SceneNode& panel, const char* rowName, const char* icon, const std::string& title,
                         const std::string& buttonName, const std::string& textName, float y) {
  SceneNode row = panel.Child(rowName).Anchors({0, 0.5f}, {1, 0.5f}).Pos(0, y).Size(0, ROW_ICON.y);
  row.Child("Icon").Pos(ROW_ICON_X, 0).Size(ROW_ICON.x, ROW_ICON.y).Picture(icon, menu::INK);
  row.Child("Name").Pos(ROW_NAME_X, 0).Size(ROW_NAME.x, ROW_NAME.y).Label(title, menu::LABEL_FONT, menu::INK,
                                                                           engine::TextAlign::MiddleLeft);
  engine::ui::Button* button = menu::IconButton(row, buttonName, "Icon/switch_on", {ROW_SWITCH_X, 0}, ROW_SWITCH);
  auto* state = row.Child(textName).Pos(ROW_STATE_X, 0).Size(ROW_STATE.x, ROW_STATE.y).Label("ON", STATE_FONT, menu::INK);
  return {button, state};
}

// The close button and both switch rows, wired into the dialog.
void BuildSwitches(const SceneNode& panel, SwitchDialog* dialog, float soundY, float vibrateY) {
  dialog->ButtonClose = menu::IconButton(panel.Child("Corner").Anchor({1, 1}).Size(0, 0), "ButtonClose", "Icon/close",
                                         CLOSE_POS, CLOSE_SIZE, menu::INK);
  SwitchRow sound = BuildSwitchRow(panel, "RowSound", "Icon/sound", "SOUND", "ButtonSound", "TextOnOffSound", soundY);
  SwitchRow vibrate =
      BuildSwitchRow(panel, "RowVibrate", "Icon/vibrate", "VIBRATE", "ButtonVibrate", "TextOnOffVibrate", vibrateY);
  dialog->ButtonSound = sound.button;
  dialog->TextOnOffSound = sound.state;
  dialog->ButtonVibrate = vibrate.button;
  dialog->TextOnOffVibrate = vibrate.state;
  dialog->OnSprite = engine::SpriteRegistry::Get("Icon/switch_on");
  dialog->OffSprite = engine::SpriteRegistry::Get("Icon/switch_off");
}

engine::ui::Button* WideButton(const SceneNode& panel, const std::string& name, const char* sprite, const char* icon,
                               const std::string& label, float y) {
  engine::ui::Button* button = menu::SlicedButton(panel, name, sprite, {0, y}, WIDE_BUTTON, label);
  SceneNode(button->gameObject()).Child("Icon").Pos(BUTTON_ICON_X, 0).Size(BUTTON_ICON.x, BUTTON_ICON.y).Picture(icon);
  return button;
}

// A dialog of type D named `name`: its frame, its titled panel and its switches.
struct SwitchPanel {
  float soundY, vibrateY;
  Vector2 size;
};
template <class D>
D* BuildSwitchDialog(const char* name, engine::Transform* parent, const std::string& title, SwitchPanel layout,
                     SceneNode& panel) {
  menu::Frame frame = menu::BuildFrame(name, parent);
  auto* dialog = frame.root.Add<D>();
  menu::WirePopup(dialog, frame);
  panel = menu::TitledPanel(frame.group, title, layout.size);
  BuildSwitches(panel, dialog, layout.soundY, layout.vibrateY);
  return dialog;
}

engine::GameObject* BuildDialogOption(engine::Transform* parent) {
  SceneNode panel(nullptr);
  auto* dialog = BuildSwitchDialog<DialogOption>("DialogOption", parent, "OPTIONS",
                                                 {OPTION_SOUND_Y, OPTION_VIBRATE_Y, OPTION_PANEL}, panel);
  dialog->ButtonSetting = WideButton(panel, "ButtonSetting", "UI/button_blue", "Icon/menu", "SETTINGS", SETTING_BUTTON_Y);
  dialog->ButtonShop = WideButton(panel, "ButtonShop", "UI/button_orange", "Icon/shop", "SHOP", SHOP_BUTTON_Y);
  dialog->ButtonRate = WideButton(panel, "ButtonRate", "UI/button_green", "Icon/rate", "RATE US", RATE_BUTTON_Y);
  dialog->ImageWarning = SceneNode(dialog->ButtonShop->gameObject())
                             .Child("ImageWarning")
                             .Anchor({1, 1})
                             .Pos(-WARNING_SIZE.x / 3, -WARNING_SIZE.y / 3)
                             .Size(WARNING_SIZE.x, WARNING_SIZE.y)
                             .Picture("Icon/warning");
  dialog->ImageWarning->gameObject()->SetActive(false);
  return dialog->gameObject();
}

void BuildSymbolsRow(const SceneNode& panel) {
  SwitchRow row = BuildSwitchRow(panel, "RowSymbols", "Aids/symbols", "SYMBOLS", "ButtonSymbols", "TextOnOffSymbols",
                                 SETTING_SYMBOLS_Y);
  auto* symbols = SceneNode(row.button->transform()->parent()->gameObject()).Add<SymbolsSwitch>();
  symbols->ButtonSymbols = row.button;
  symbols->TextOnOffSymbols = row.state;
  symbols->OnSprite = engine::SpriteRegistry::Get("Icon/switch_on");
  symbols->OffSprite = engine::SpriteRegistry::Get("Icon/switch_off");
}

engine::GameObject* BuildDialogSetting(engine::Transform* parent) {
  SceneNode panel(nullptr);
  auto* dialog = BuildSwitchDialog<DialogSetting>("DialogSetting", parent, "SETTINGS",
                                                  {SETTING_SOUND_Y, SETTING_VIBRATE_Y, SETTING_PANEL}, panel);
  BuildSymbolsRow(panel);
  return dialog->gameObject();
}

}  // namespace

void RegisterMenuDialogTemplates() {
  engine::Prefab::Register(templates::DIALOG_OPTION, BuildDialogOption);
  engine::Prefab::Register(templates::DIALOG_SETTING, BuildDialogSetting);
  engine::Prefab::Register(templates::DIALOG_SHOP, BuildDialogShop);
  RegisterMenuMotionScene();
}
