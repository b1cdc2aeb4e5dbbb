// tindalo_sound_gen OUTDIR: synthesises the game's sound effects as OUTDIR/<name>.wav.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/sounds/Effects.h"
#include "tools/sounds/WavWriter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 64;
  }
  std::filesystem::path dir(argv[1]);
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "cannot create %s: %s\n", dir.string().c_str(), error.message().c_str());
    return 1;
  }
  for (const auto& recipe : sounds::Effects::All()) {
    std::string file = (dir / (recipe.name + ".wav")).string();
    if (!sounds::WavWriter::Write(file, recipe.make().Pcm(), sounds::Track::kRate)) {
      std::fprintf(stderr, "cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
