// Which sprites the first screens show (the loading cover and the board), for the window to decode
// ahead while it opens: everything but the themes and tube skins other than the chosen ones.
#pragma once

#include <string>

bool FirstScreensShow(const std::string& sprite);
// Which sprites a board may first draw in play (the chosen tube's, a filled bottle's sparkle and
// confetti), for the browser to decode in idle frames before a pour needs them.
bool PlayMayShow(const std::string& sprite);
// The texts of the loading cover (LoadCover), the first frame's, for the window to draw their
// glyphs ahead while it opens. Call it once the language is chosen.
std::string FirstFrameText();
