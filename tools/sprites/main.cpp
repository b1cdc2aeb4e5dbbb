// tindalo_sprite_gen: draws every sprite of the game and writes PNGs, the manifest and a
// contact sheet. Usage: tindalo_sprite_gen --out DIR [--sheet FILE] [--font FILE] [--web-icons DIR]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/sprites/Generator.h"
#include "tools/sprites/WebIcons.h"

namespace {

// Returns the exit status for a bad command line, so main can return the call directly; failures
// while generating or writing give 1 instead.
int Usage(const char* why) {
  std::fprintf(
      stderr,
      "tindalo_sprite_gen: %s\nusage: tindalo_sprite_gen --out DIR [--sheet FILE] [--font FILE] [--web-icons DIR]\n",
      why);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  sprites::GeneratorOptions options;
  std::string webIcons;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Each option takes one value, so parsing only picks the string to fill; a repeated option
    // overwrites its earlier value.
    std::string* target = arg == "--out"         ? &options.spriteDir
                          : arg == "--sheet"     ? &options.contactSheet
                          : arg == "--font"      ? &options.labelFont
                          : arg == "--web-icons" ? &webIcons
                                                 : nullptr;
    if (!target) return Usage(("unknown argument '" + arg + "'").c_str());
    // For "--out d", i is 1 and argc is 3, so the check passes and ++i consumes d before the loop
    // advances.
    if (i + 1 >= argc) return Usage(("missing value after " + arg).c_str());
    *target = argv[++i];
  }
  // Also catches an explicitly empty value, not just an absent option.
  if (options.spriteDir.empty()) return Usage("--out is required");
  auto start = std::chrono::steady_clock::now();
  sprites::GeneratorResult result = sprites::GenerateSprites(options);
  if (!result.ok) {
    std::fprintf(stderr, "tindalo_sprite_gen: %s\n", result.error.c_str());
    return 1;
  }
  // Runs only after the sprites succeed, and reuses result.error for its own message.
  if (!webIcons.empty() && !sprites::WriteWebIcons(webIcons, result.error)) {
    std::fprintf(stderr, "tindalo_sprite_gen: %s\n", result.error.c_str());
    return 1;
  }
  // A warning leaves the exit status at 0.
  if (!result.warning.empty()) std::fprintf(stderr, "tindalo_sprite_gen: warning: %s\n", result.warning.c_str());
  // The time includes writing the web icons.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  std::printf("tindalo_sprite_gen: %d sprites, %lld pixels, %lld ms\n", result.spriteCount, result.pixelCount,
              static_cast<long long>(ms));
  return 0;
}
