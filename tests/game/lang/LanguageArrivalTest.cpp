// A language table missing when first asked for (the browser fetches the other languages only
// when one is picked) is asked of the platform, and read once resources have arrived.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "game/lang/Language.h"

namespace {

std::vector<std::string> wanted;

void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

TEST(LanguageArrival, AMissingTableIsWantedAndReadAfterAnArrival) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "tindalo-language-arrival";
  std::filesystem::remove_all(root);
  Write(root / "Lang" / "en.json", R"({"language.name": "English"})");
  engine::Resources::SetRoot(root.string());
  wanted.clear();
  engine::Resources::SetWantHandler([](const std::string& prefix) { wanted.push_back(prefix); });

  EXPECT_EQ(Language::NativeName("de"), "");
  EXPECT_EQ(wanted, std::vector<std::string>{"Lang/de.json"});
  Write(root / "Lang" / "de.json", R"({"language.name": "Deutsch"})");
  EXPECT_EQ(Language::NativeName("de"), "") << "read once until the platform says more has come";
  const auto revision = Language::Revision();
  engine::Resources::NoteArrival();
  EXPECT_NE(Language::Revision(), revision) << "labels refresh";
  EXPECT_EQ(Language::NativeName("de"), "Deutsch");
  EXPECT_EQ(Language::NativeName("en"), "English");
  EXPECT_EQ(wanted.size(), 1u);

  engine::Resources::SetWantHandler(nullptr);
  engine::Resources::SetRoot(TINDALO_ASSET_DIR);
  std::filesystem::remove_all(root);
}

}  // namespace
