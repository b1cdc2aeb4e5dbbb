#include "game/scenes/MenuDialogs.h"

#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogOption.h"
#include "game/dialogs/DialogSetting.h"
#include "game/dialogs/SettingSwitch.h"
#include "game/dialogs/SettingsPages.h"
#include "game/lang/LocalizedText.h"
#include "game/scenes/MenuFrame.h"
#include "game/scenes/MenuMotionScene.h"
#include "game/scenes/ProductPages.h"
#include "game/scenes/ShopDialogTemplate.h"
#include "game/scenes/Templates.h"
#include "game/state/MotionSetting.h"
#include "game/state/Preference.h"
#include "game/state/SymbolsSetting.h"
#include "game/ui/AdditionButton.h"

using engine::Vector2;
using engine::ui::SceneNode;

namespace {

// Options: a tall panel with the two switch rows and three wide buttons.
constexpr Vector2 OPTION_PANEL{880, 1240};
constexpr float OPTION_SOUND_Y = 330, OPTION_VIBRATE_Y = 160;
constexpr Vector2 WIDE_BUTTON{620, 150};
constexpr float SETTING_BUTTON_Y = -40, SHOP_BUTTON_Y = -230, RATE_BUTTON_Y = -420;
constexpr Vector2 BUTTON_ICON{96, 96};
constexpr float BUTTON_ICON_X = -220, WIDE_LABEL_GAP = 24;
constexpr Vector2 WARNING_SIZE{84, 84};

// Settings: a list of rows from the top (SETTING_ROWS, one pitch apart), then a row of buttons
// that lead on. The panel grows with the list, so a new row is one more entry.
constexpr float SETTING_WIDTH = 880, SETTING_FIRST_ROW = 215, SETTING_ROW_PITCH = 150, SETTING_BOTTOM = 80;
constexpr Vector2 SETTING_LINK_BUTTON{400, 130};
constexpr float SETTING_LINK_X = 210;

// The language row's button shows the language's own name.
constexpr Vector2 ROW_CHOICE{330, 128};
constexpr float ROW_CHOICE_X = 245;
constexpr int CHOICE_FONT = 46;
constexpr Vector2 CLOSE_SIZE{132, 132};
constexpr Vector2 CLOSE_POS{-70, -70};

using menu::BuildRowHead;
using menu::BuildSettingRow;
using menu::BuildSwitchRow;
using menu::SwitchRow;

// The close button and both switch rows, wired into the dialog.
void BuildSwitches(const SceneNode& panel, SwitchDialog* dialog, float soundY, float vibrateY) {
  dialog->ButtonClose = menu::IconButton(panel.Child("Corner").Anchor({1, 1}).Size(0, 0), "ButtonClose", "Icon/close",
                                         CLOSE_POS, CLOSE_SIZE, menu::INK);
  SwitchRow sound =
      BuildSwitchRow(panel, "RowSound", "Icon/sound", "setting.sound", "ButtonSound", "TextOnOffSound", soundY);
  SwitchRow vibrate = BuildSwitchRow(panel, "RowVibrate", "Icon/vibrate", "setting.vibrate", "ButtonVibrate",
                                     "TextOnOffVibrate", vibrateY);
  dialog->ButtonSound = sound.button;
  dialog->TextOnOffSound = sound.state;
  dialog->ButtonVibrate = vibrate.button;
  dialog->TextOnOffVibrate = vibrate.state;
  dialog->OnSprite = engine::SpriteRegistry::Get("Icon/switch_on");
  dialog->OffSprite = engine::SpriteRegistry::Get("Icon/switch_off");
}

// A wide button with its icon at the left; its word's box is the face right of the icon.
engine::ui::Button* WideButton(const SceneNode& panel, const std::string& name, const char* sprite, const char* icon,
                               const std::string& labelKey, float y) {
  engine::ui::Button* button = menu::SlicedButton(panel, name, sprite, {0, y}, WIDE_BUTTON, "");
  SceneNode face(button->gameObject());
  face.Child("Icon").Pos(BUTTON_ICON_X, 0).Size(BUTTON_ICON.x, BUTTON_ICON.y).Picture(icon);
  const float iconRight = WIDE_BUTTON.x / 2 + BUTTON_ICON_X + BUTTON_ICON.x / 2;
  LocalizedText::AllowTwoLines(LocalizedText::Label(
      face.Child("Label").Stretch(iconRight + WIDE_LABEL_GAP, 0, WIDE_LABEL_GAP, 0), labelKey, menu::BUTTON_FONT));
  return button;
}

// The word of a button made by menu::SlicedButton or WideButton.
engine::ui::Text* LabelOf(engine::Transform* button) {
  engine::Transform* label = button ? button->Find("Label") : nullptr;
  return label ? label->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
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
  auto* dialog = BuildSwitchDialog<DialogOption>("DialogOption", parent, "menu.options",
                                                 {OPTION_SOUND_Y, OPTION_VIBRATE_Y, OPTION_PANEL}, panel);
  dialog->ButtonSetting =
      WideButton(panel, "ButtonSetting", "UI/button_blue", "Icon/menu", "menu.settings", SETTING_BUTTON_Y);
  dialog->ButtonShop = WideButton(panel, "ButtonShop", "UI/button_orange", "Icon/shop", "menu.shop", SHOP_BUTTON_Y);
  dialog->ButtonRate = WideButton(panel, "ButtonRate", "UI/button_green", "Icon/rate", "menu.rate", RATE_BUTTON_Y);
  LocalizedText::ShareSize({LabelOf(dialog->ButtonSetting->transform()), LabelOf(dialog->ButtonShop->transform()),
                            LabelOf(dialog->ButtonRate->transform())});
  dialog->ImageWarning = SceneNode(dialog->ButtonShop->gameObject())
                             .Child("ImageWarning")
                             .Anchor({1, 1})
                             .Pos(-WARNING_SIZE.x / 3, -WARNING_SIZE.y / 3)
                             .Size(WARNING_SIZE.x, WARNING_SIZE.y)
                             .Picture("Icon/warning");
  dialog->ImageWarning->gameObject()->SetActive(false);
  return dialog->gameObject();
}

// The language row: each press of its button moves on to the next language.
engine::ui::Button* BuildLanguageRow(const SceneNode& panel, float y) {
  SceneNode row = BuildRowHead(panel, "RowLanguage", "Icon/language", "setting.language", y);
  SceneNode button = row.Child("ButtonLanguage").Pos(ROW_CHOICE_X, 0).Size(ROW_CHOICE.x, ROW_CHOICE.y);
  button.Sliced("UI/button_blue");
  auto* tappable = button.Tappable();
  button.Add<AdditionButton>();
  LocalizedText::Label(button.Child("TextLanguage").Stretch(16, 8, 16, 8), "language.name", CHOICE_FONT);
  return tappable;
}

// The rows of the settings, top to bottom; the y of row i is SettingRowY(i). Below them two rows
// of buttons that lead on: credits and privacy, then the statistics.
enum SettingRow { ROW_SOUND, ROW_MUSIC, ROW_VIBRATE, ROW_SYMBOLS, ROW_MOTION, ROW_LANGUAGE, SETTING_ROW_COUNT };
constexpr int SETTING_LINK_ROWS = 2;

float SettingPanelHeight() {
  return SETTING_FIRST_ROW + SETTING_ROW_PITCH * static_cast<float>(SETTING_ROW_COUNT + SETTING_LINK_ROWS - 1) +
         SETTING_LINK_BUTTON.y / 2 + SETTING_BOTTOM;
}
float SettingRowY(int row) { return SettingPanelHeight() / 2 - SETTING_FIRST_ROW - SETTING_ROW_PITCH * row; }

engine::GameObject* BuildDialogSetting(engine::Transform* parent) {
  SceneNode panel(nullptr);
  const Vector2 size{SETTING_WIDTH, SettingPanelHeight()};
  auto* dialog = BuildSwitchDialog<DialogSetting>("DialogSetting", parent, "menu.settings",
                                                  {SettingRowY(ROW_SOUND), SettingRowY(ROW_VIBRATE), size}, panel);
  // The music's switch stores the record's own music flag; the music player follows it.
  BuildSettingRow(
      panel, "RowMusic", "Icon/music", "setting.music", "ButtonMusic", "TextOnOffMusic", SettingRowY(ROW_MUSIC),
      [] { return Preference::Instance()->DataGame.IsMusic; },
      [](bool on) { Preference::Instance()->DataGame.IsMusic = on; });
  BuildSettingRow(panel, "RowSymbols", "Aids/symbols", "setting.symbols", "ButtonSymbols", "TextOnOffSymbols",
                  SettingRowY(ROW_SYMBOLS), SymbolsSetting::On, SymbolsSetting::Set);
  BuildSettingRow(panel, "RowMotion", "Icon/motion", "setting.motion", "ButtonMotion", "TextOnOffMotion",
                  SettingRowY(ROW_MOTION), MotionSetting::Reduced, MotionSetting::Set);
  auto* pages = dialog->gameObject()->AddComponent<SettingsPages>();
  pages->ButtonLanguage = BuildLanguageRow(panel, SettingRowY(ROW_LANGUAGE));
  const float linksY = SettingRowY(SETTING_ROW_COUNT);
  pages->ButtonCredits = menu::SlicedButton(panel, "ButtonCredits", "UI/button_blue", {-SETTING_LINK_X, linksY},
                                            SETTING_LINK_BUTTON, "setting.credits");
  pages->ButtonPrivacy = menu::SlicedButton(panel, "ButtonPrivacy", "UI/button_blue", {SETTING_LINK_X, linksY},
                                            SETTING_LINK_BUTTON, "setting.privacy");
  templates::AddStatsButton(panel, dialog, {0, SettingRowY(SETTING_ROW_COUNT + 1)}, SETTING_LINK_BUTTON);
  engine::Transform* stats = panel.transform()->Find("StatsHolder")->Find("ButtonStats");
  LocalizedText::ShareSize(
      {LabelOf(pages->ButtonCredits->transform()), LabelOf(pages->ButtonPrivacy->transform()), LabelOf(stats)});
  pages->DialogCredits = BuildDialogCredits(dialog->transform());
  pages->DialogPrivacy = BuildDialogPrivacy(dialog->transform());
  return dialog->gameObject();
}

}  // namespace

void RegisterMenuDialogTemplates() {
  engine::Prefab::Register(templates::DIALOG_OPTION, BuildDialogOption);
  engine::Prefab::Register(templates::DIALOG_SETTING, BuildDialogSetting);
  engine::Prefab::Register(templates::DIALOG_SHOP, BuildDialogShop);
  RegisterMenuMotionScene();
}
