#include "tools/sprites/Generator.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "tools/sprites/Catalog.h"
#include "tools/sprites/ContactSheet.h"
#include "tools/sprites/Manifest.h"
#include "tools/sprites/PngFile.h"

namespace sprites {
namespace {

namespace fs = std::filesystem;

bool WriteText(const fs::path& path, const std::string& text, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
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
  SpriteList sprites = DrawAllSprites();
  fs::path root(options.spriteDir);
  for (const SpriteArt& s : sprites) {
    fs::path file = root / (s.name + ".png");
    if (!MakeParent(file, result.error) || !WritePng(file.string(), s.image, result.error)) return result;
    result.pixelCount += static_cast<long long>(s.image.width()) * s.image.height();
  }
  result.spriteCount = static_cast<int>(sprites.size());
  if (!WriteText(root / "manifest.json", ManifestJson(sprites), result.error)) return result;
  if (!options.contactSheet.empty()) {
    fs::path sheetPath(options.contactSheet);
    Canvas sheet = DrawContactSheet(sprites, options.labelFont, result.warning);
    if (!MakeParent(sheetPath, result.error) || !WritePng(sheetPath.string(), sheet, result.error)) return result;
  }
  result.ok = true;
  return result;
}

}  // namespace sprites
