/*
 * Draws all sprites, then writes the PNG files and the contact sheet in parallel, and the manifest
 * after them. The manifest waits until every picture has succeeded, so a failed run does not write
 * a new one, though pictures already written stay on disk.
 */
#include "tools/sprites/Generator.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "tools/sprites/Catalog.h"
#include "tools/sprites/ContactSheet.h"
#include "tools/sprites/Manifest.h"
#include "tools/sprites/PngFile.h"
#include "tools/sprites/WorkQueue.h"

namespace sprites {
namespace {

namespace fs = std::filesystem;

bool WriteText(const fs::path& path, const std::string& text, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so a late write failure shows in the stream state tested next.
  out.close();
  if (!out) error = "cannot write " + path.string();
  return static_cast<bool>(out);
}

bool MakeParent(const fs::path& path, std::string& error) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) error = "cannot create " + path.parent_path().string() + ": " + ec.message();
  return !ec;
}

}  // namespace

GeneratorResult GenerateSprites(const GeneratorOptions& options) {
  GeneratorResult result;
  if (options.spriteDir.empty()) {
    result.error = "no sprite folder given";
    return result;
  }
  int threads = options.threads > 0 ? options.threads : WorkerCount();
  SpriteList sprites = DrawAllSprites(threads);
  fs::path root(options.spriteDir);
  // Job 0 draws and writes the contact sheet, the longest job; the others write one sprite each.
  int count = static_cast<int>(sprites.size());
  // One slot per job lets threads report without a lock; the shared warning is written by job 0
  // alone.
  std::vector<std::string> errors(count + 1);
  RunJobs(count + 1, threads, [&](int job) {
    if (job == 0) {
      if (options.contactSheet.empty()) return;
      fs::path sheetPath(options.contactSheet);
      Canvas sheet = DrawContactSheet(sprites, options.labelFont, result.warning);
      if (MakeParent(sheetPath, errors[0])) WritePng(sheetPath.string(), sheet, errors[0]);
      return;
    }
    const SpriteArt& s = sprites[job - 1];
    // Sprite names contain a slash, as in "Effect/sparkle", so each may need its own subfolder.
    fs::path file = root / (s.name + ".png");
    if (MakeParent(file, errors[job])) WritePng(file.string(), s.image, errors[job]);
  });
  // Scanning by index makes the reported error independent of which thread failed first, and
  // sprite errors come before the sheet's.
  for (int job = 1; job <= count; ++job)
    if (!errors[job].empty()) {
      result.error = errors[job];
      return result;
    }
  if (!errors[0].empty()) {
    result.error = errors[0];
    return result;
  }
  for (const SpriteArt& s : sprites) result.pixelCount += static_cast<long long>(s.image.width()) * s.image.height();
  result.spriteCount = count;
  if (!WriteText(root / "manifest.json", ManifestJson(sprites), result.error)) return result;
  result.ok = true;
  return result;
}

}  // namespace sprites
