// The services' file rules: a log moves aside at its cap and never writes through a link or into
// a FIFO; a read stops at its cap and refuses what is not a regular file.
#include "sdk/config/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class RegularFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) / ("regular_file_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  static std::string Contents(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir;
};

TEST_F(RegularFileTest, ALogMovesAsideAtItsCapKeepingOneOlderCopy) {
  const std::string log = (dir / "events.jsonl").string();
  std::string why;
  for (const char* line : {"aaaa\n", "bbbb\n", "cccc\n", "dddd\n", "eeee\n"})
    ASSERT_TRUE(sdk::RegularFile::Append(log, line, 10, why)) << why;
  EXPECT_EQ(Contents(log), "eeee\n");
  EXPECT_EQ(Contents(log + ".1"), "cccc\ndddd\n");
}

TEST_F(RegularFileTest, LinksFifosAndDirectoriesAreNeverWrittenOrRead) {
  const fs::path target = dir / "target.txt", link = dir / "link.jsonl", fifo = dir / "fifo.jsonl";
  const fs::path hard = dir / "hard.jsonl";
  std::ofstream(target) << "kept";
  fs::create_symlink(target, link);
  fs::create_hard_link(target, hard);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const fs::path& path : {link, hard, fifo, dir}) {
    std::string why;
    EXPECT_FALSE(sdk::RegularFile::Append(path.string(), "line\n", 1 << 20, why)) << path;
    EXPECT_FALSE(why.empty());
  }
  EXPECT_EQ(Contents(target), "kept");
  for (const fs::path& path : {fifo, dir, fs::path("/dev/zero")}) {
    std::string why;
    EXPECT_FALSE(sdk::RegularFile::Read(path.string(), 1 << 20, why)) << path;
    EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
  }
  std::string why;
  EXPECT_EQ(sdk::RegularFile::Read(link.string(), 4, why).value_or(""), "kept") << "a link given to read is followed";
  EXPECT_FALSE(sdk::RegularFile::Read(link.string(), 3, why));
  EXPECT_NE(why.find("is larger than"), std::string::npos) << why;
}

// The buffer follows the file's length, not the cap: whole contents up to the cap, byte for byte,
// and a file one byte over it refused.
TEST_F(RegularFileTest, AReadReturnsTheWholeFileUpToItsCap) {
  const std::string path = (dir / "config.json").string();
  const std::size_t cap = 1000;
  for (std::size_t bytes : {std::size_t{0}, std::size_t{1}, cap - 1, cap, cap + 1, 3 * cap}) {
    std::string text(bytes, 'x');
    for (std::size_t i = 0; i < bytes; ++i) text[i] = static_cast<char>('a' + i % 26);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    std::string why;
    std::optional<std::string> read = sdk::RegularFile::Read(path, cap, why);
    if (bytes <= cap) {
      ASSERT_TRUE(read) << bytes << ": " << why;
      EXPECT_EQ(*read, text) << bytes;
    } else {
      EXPECT_FALSE(read) << bytes;
      EXPECT_NE(why.find("is larger than"), std::string::npos) << why;
    }
  }
}

}  // namespace
