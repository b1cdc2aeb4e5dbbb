// The templates of the menu dialogs (options, settings, shop) as an editor would have authored
// them, registered under their paths in game/scenes/Templates.h, and the small "MenuMotion"
// scene that shows the shaker and the snap scroller at work.
#pragma once

inline constexpr const char* MENU_MOTION_SCENE = "MenuMotion";

void RegisterMenuDialogTemplates();
