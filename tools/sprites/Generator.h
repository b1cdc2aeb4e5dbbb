// The whole generator run: draws the catalogue, writes one PNG per sprite under the sprite
// folder (a name's folders become subfolders), the manifest beside them and the contact sheet.
// The manifest is written last, so it only exists when every picture it lists was written.
#pragma once

#include <string>

namespace sprites {

struct GeneratorOptions {
  std::string spriteDir;     // receives <name>.png and manifest.json
  std::string contactSheet;  // PNG path; empty skips the sheet
  std::string labelFont;     // TrueType font for the sheet's labels; empty draws none
  int threads = 0;           // worker threads; 0 picks by the machine. Output never depends on it
};

struct GeneratorResult {
  bool ok = false;
  std::string error;    // why the run failed
  std::string warning;  // something left out that does not fail the run
  int spriteCount = 0;
  long long pixelCount = 0;
};

GeneratorResult GenerateSprites(const GeneratorOptions& options);

}  // namespace sprites
