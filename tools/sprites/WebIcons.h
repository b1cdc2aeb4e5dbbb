// The web build's home-screen icons: a rounded teal tile with one bottle of four coloured bands,
// at 192 and 512 pixels, and a 512-pixel maskable version whose picture keeps to the central
// safe circle (the launcher may crop the rest). Drawn like every sprite, never by hand.
#pragma once

#include <string>

namespace sprites {

// Writes icon-192.png, icon-512.png and icon-maskable-512.png into `dir` (created when missing).
bool WriteWebIcons(const std::string& dir, std::string& error);

}  // namespace sprites
