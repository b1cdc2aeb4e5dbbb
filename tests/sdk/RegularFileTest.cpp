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
  std::ofstream(target) << "kept";
  fs::create_symlink(target, link);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const fs::path& path : {link, fifo, dir}) {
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

}  // namespace
