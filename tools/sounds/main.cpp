// tindalo_sound_gen OUTDIR [MUSICDIR]: synthesises the game's sound effects as OUTDIR/<name>.wav
// and, when MUSICDIR is given, its background music as MUSICDIR/background.wav.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/sounds/Effects.h"
#include "tools/sounds/Music.h"
#include "tools/sounds/WavWriter.h"

// Writes each effect and then the optional music track, stopping at the first failure, so clips
// written earlier stay on disk. It returns 64 for a wrong argument count, 1 when a directory or
// file cannot be made and 0 on success.
int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s OUTDIR [MUSICDIR]\n", argv[0]);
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
  if (argc == 3) {
    std::filesystem::path music(argv[2]);
    std::filesystem::create_directories(music, error);
    std::string file = (music / (std::string(sounds::Music::kName) + ".wav")).string();
    // The directory error is tested first, so no music is synthesised when it has nowhere to go.
    // Samples halves the track's rate, so Music::kRate must go with it.
    if (error ||
        !sounds::WavWriter::Write(file, sounds::Music::Samples(sounds::Music::Background()), sounds::Music::kRate)) {
      std::fprintf(stderr, "cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
