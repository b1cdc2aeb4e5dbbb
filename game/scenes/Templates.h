// The templates of the game that the scenes copy: the bottle slot, the loading cover, the victory
// popup and the effects, registered by resource path as an editor would have stored them.
#pragma once

namespace engine::ui {
class SceneNode;
}
class Popup;

namespace templates {

inline constexpr const char* BOTTLE = "Prefabs/Bottle";
inline constexpr const char* DIALOG_LOAD = "Prefabs/DialogLoad";
inline constexpr const char* DIALOG_OPTION = "Prefabs/DialogOption";
inline constexpr const char* DIALOG_SETTING = "Prefabs/DialogSetting";
inline constexpr const char* DIALOG_SHOP = "Prefabs/DialogShop";
inline constexpr const char* DIALOG_DAILY = "Prefabs/DialogDaily";
inline constexpr const char* DIALOG_STATS = "Prefabs/DialogStats";
inline constexpr const char* DIALOG_MAP = "Prefabs/DialogMap";
inline constexpr const char* WIN_POPUP = "Prefabs/WinPopup";
inline constexpr const char* COMPLETE_EFFECT = "Prefabs/Effect/CompleteEffect";
inline constexpr const char* WIN_EFFECT = "Prefabs/Effect/WinEffect";

void RegisterBottle();
void RegisterLoadCover();
void RegisterWinPopup();
void RegisterEffects();
void RegisterProgressDialogs();
void RegisterMapDialog();
// The statistics button on a settings panel, centred at `position` (from the panel's centre);
// `owner` closes as the statistics open.
void AddStatsButton(const engine::ui::SceneNode& panel, Popup* owner, engine::Vector2 position, engine::Vector2 size);

}  // namespace templates
