// What the game is built from, as assets/Credits/credits.json lists it: the font and each library,
// the name of its licence and the Debian package whose copyright file carries the licence text.
// Each build lists what it links (the desktop's and the web's lists differ).
#pragma once

#include <string>
#include <vector>

struct Credit {
  std::string name, role, licence, package;
  std::string licenceKey;  // the language tables' key of the licence's name; empty: `licence` as it stands
};

class Credits {
 public:
  static constexpr const char* RESOURCE = "Credits/credits";

  // The entries for this build, in file order; empty (and one log line) when the file is unreadable.
  static std::vector<Credit> Load();
  // Where the licence text of `credit` is: the installed copy beside the program, else the
  // system's copyright file of its package (desktop); the site's licenses/ folder (web).
  static std::string LicenceLocation(const Credit& credit);
  // Opens the licence text in the system's viewer or a browser tab.
  static bool OpenLicence(const Credit& credit);
};
