// The templates of the menu dialogs (options, settings, shop) as an editor would have authored
// them, registered under "Prefabs/DialogOption", "Prefabs/DialogSetting" and "Prefabs/DialogShop",
// and the small "MenuMotion" scene that shows the shaker and the snap scroller at work.
#pragma once

inline constexpr const char* OPTION_PREFAB_PATH = "Prefabs/DialogOption";
inline constexpr const char* SETTING_PREFAB_PATH = "Prefabs/DialogSetting";
inline constexpr const char* SHOP_PREFAB_PATH = "Prefabs/DialogShop";
inline constexpr const char* MENU_MOTION_SCENE = "MenuMotion";

void RegisterMenuDialogTemplates();
