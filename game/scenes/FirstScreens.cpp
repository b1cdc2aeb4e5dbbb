/*
 * Sorts sprites by name prefix against the chosen theme and tube in Preference, and joins the
 * cover's texts.
 */
#include "game/scenes/FirstScreens.h"

#include "game/lang/Language.h"
#include "game/state/Preference.h"

bool FirstScreensShow(const std::string& sprite) {
  const DataGame& data = Preference::Instance()->DataGame;
  const std::string theme = "Theme/bg", tube = "Tube/tube";
  if (sprite.rfind(theme, 0) == 0) return sprite == theme + std::to_string(data.DefaultTheme);
  // The underscore ends the number: with tube 1 chosen, "Tube/tube10_mask" must not match.
  if (sprite.rfind(tube, 0) == 0) return sprite.rfind(tube + std::to_string(data.DefaultTube) + "_", 0) == 0;
  return true;
}

bool PlayMayShow(const std::string& sprite) {
  const std::string tube = "Tube/tube" + std::to_string(Preference::Instance()->DataGame.DefaultTube) + "_";
  return sprite.rfind("Effect/", 0) == 0 || sprite.rfind(tube, 0) == 0;
}

// These are the texts BuildLoadCover sets; a text changed there must change here too.
std::string FirstFrameText() { return "Tindalo" + Tr("load.subtitle") + Tr("load.loading"); }
