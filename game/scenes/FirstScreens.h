// Which sprites the first screens show (the loading cover and the board), for the window to decode
// ahead while it opens: everything but the themes and tube skins other than the chosen ones.
#pragma once

#include <string>

bool FirstScreensShow(const std::string& sprite);
