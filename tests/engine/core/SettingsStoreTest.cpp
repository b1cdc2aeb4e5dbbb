/*
 * Tests the file-backed settings store and the directory lock against a real temporary directory.
 * A save writes a hidden temporary file, flushes it and renames it over the key's file, so a
 * reader finds either the old or the new value. The tests break that sequence by replacing single
 * system calls or by killing a saving process, then read the value back through a working store.
 * Opening a store also sweeps temporaries of saves that can no longer finish. Several tests fork,
 * and the children leave with _exit so that they don't run the parent's cleanup.
 */
#include "engine/platform/store/DirectoryLock.h"
#include "engine/platform/store/FileSettingsStore.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

using engine::DirectoryLock;
using engine::FileOps;
using engine::FileSettingsStore;
using engine::SettingsStore;

namespace {

class StoreDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the generated name into its argument, so this must be a writable array and
    // not a string literal.
    char tmpl[] = "/tmp/tindalo-store-XXXXXX";
    dir = mkdtemp(tmpl);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // A test can pass its own FileOps to make one system call fail. The expectation reports why
  // opening failed, but the caller still receives the null pointer.
  std::unique_ptr<FileSettingsStore> Open(FileOps ops = FileOps::System()) {
    std::string error;
    auto store = FileSettingsStore::Open(dir, error, std::move(ops));
    EXPECT_TRUE(store) << error;
    return store;
  }
  // Counts hidden files too, so a temporary left behind raises the number above one per stored
  // key.
  int FileCount() const {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(dir)) n += e.is_regular_file();
    return n;
  }
  std::string dir;
};

// A value that proves it is whole: "<n>:" + n copies of a letter + ":end".
std::string Value(int n) { return std::to_string(n) + ":" + std::string(n, 'a' + n % 26) + ":end"; }
// Rebuilds the value from its leading number and compares all of it. Value(3) is "3:ddd:end"; cut
// to "3:dd" it still parses as 3 but no longer matches.
bool IsWholeValue(const std::string& v) {
  auto colon = v.find(':');
  if (colon == std::string::npos) return false;
  int n = std::atoi(v.substr(0, colon).c_str());
  return v == Value(n);
}

}  // namespace

TEST(SettingsKeys, OnlyPlainNamesAreAccepted) {
  for (const char* good : {"tindaloquorvex", "a", "key_1", "x-y.z", "A9"})
    EXPECT_TRUE(SettingsStore::IsValidKey(good)) << good;
  // A key becomes a file name, so path separators are refused, and so is a leading dot, which
  // marks the store's own temporary files.
  for (const char* bad : {"", ".hidden", "a/b", "../x", "a b", "k\n", "a\\b", "é"})
    EXPECT_FALSE(SettingsStore::IsValidKey(bad)) << bad;
  engine::MemorySettingsStore memory;
  EXPECT_FALSE(memory.SetString("../escape", "x"));
  EXPECT_TRUE(memory.SetString("k", "v"));
  EXPECT_EQ(memory.GetString("k"), "v");
}

TEST_F(StoreDir, ValuesRoundTripAsOneFilePerKey) {
  auto store = Open();
  EXPECT_FALSE(store->GetString("record"));
  ASSERT_TRUE(store->SetString("record", "<DataGame/>"));
  // The explicit length of 8 keeps the leading zero byte, which would otherwise end the string at
  // once. The value must come back byte for byte.
  ASSERT_TRUE(store->SetString("record", std::string("\0binary\xff", 8)));
  EXPECT_EQ(store->GetString("record"), std::string("\0binary\xff", 8));
  EXPECT_TRUE(std::filesystem::exists(dir + "/record"));
  EXPECT_FALSE(store->SetString("../record", "x"));
  EXPECT_FALSE(store->SetString(".record", "x"));
  EXPECT_EQ(FileCount(), 1) << "no temporary file is left behind";
  EXPECT_TRUE(store->DeleteKey("record"));
  EXPECT_FALSE(store->HasKey("record"));
}

TEST_F(StoreDir, AValueThatCannotBeReadIsNeverOverwritten) {
  auto store = Open();
  ASSERT_TRUE(store->SetString("record", "progress"));
  // Root reads any file, so a directory stands in for an unreadable value there.
  bool asRoot = geteuid() == 0;
  if (asRoot) {
    std::filesystem::remove(dir + "/record");
    std::filesystem::create_directory(dir + "/record");
  } else {
    std::filesystem::permissions(dir + "/record", std::filesystem::perms::none);
  }
  EXPECT_FALSE(store->GetString("record"));
  // For a file without permissions the refusal has to come from the store: rename and unlink need
  // rights on the directory, not on the file, and would replace or remove the value.
  EXPECT_FALSE(store->SetString("record", "fresh defaults"));
  EXPECT_FALSE(store->DeleteKey("record"));
  EXPECT_TRUE(store->SetString("other", "x")) << "other keys are unaffected";
  if (!asRoot) {
    std::filesystem::permissions(dir + "/record", std::filesystem::perms::owner_all);
    // With the permissions back, the old value is still there, which shows that neither the
    // refused save nor the refused delete touched it.
    EXPECT_EQ(Open()->GetString("record"), "progress");
  }
}

TEST_F(StoreDir, EachFailingStepKeepsTheOldValueAndReportsFailure) {
  enum Step { Write, ShortWrite, Flush, Rename };
  for (Step step : {Write, ShortWrite, Flush, Rename}) {
    FileOps ops = FileOps::System();
    int flushes = 0;
    if (step == Write)
      ops.write = [](int, const char*, unsigned long) -> long {
        errno = EIO;
        return -1;
      };
    if (step == ShortWrite)
      ops.write = [](int fd, const char* d, unsigned long n) -> long {
        // Accepts one byte per call and fails on the last. A store that loops over short writes
        // gets eight bytes of "new value" down and meets the full disk on the ninth.
        return n > 1 ? ::write(fd, d, 1) : (errno = ENOSPC, -1);
      };
    if (step == Flush)
      ops.fsync = [&](int) {
        flushes++;
        errno = EIO;
        return -1;
      };
    if (step == Rename)
      ops.rename = [](const char*, const char*) {
        errno = EXDEV;
        return -1;
      };
    // A second store with the real system calls writes the old value and reads it back, so the
    // check does not depend on the failing one.
    auto good = Open();
    ASSERT_TRUE(good->SetString("record", "old"));
    auto failing = Open(ops);
    EXPECT_FALSE(failing->SetString("record", "new value")) << "step " << step;
    EXPECT_EQ(good->GetString("record"), "old") << "step " << step;
    EXPECT_EQ(FileCount(), 1) << "the temporary file is abandoned, step " << step;
    // After a failed fsync the system may drop the unwritten pages, and a second call could then
    // report success for data that never reached the disk. The count covers opening the store as
    // well as the save.
    if (step == Flush) EXPECT_EQ(flushes, 1) << "a failed flush is never retried";
  }
}

TEST_F(StoreDir, KilledMidSaveLeavesTheOldOrTheNewValue) {
  ASSERT_TRUE(Open()->SetString("record", Value(1)));
  std::mt19937 rng(1234);
  for (int round = 0; round < 300; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::string error;
      auto store = FileSettingsStore::Open(dir, error);
      // Runs n through 1 to 4000 and round again, so values of many sizes replace each other until
      // the kill. The exit with 3 is taken only when opening or saving fails, which the parent
      // sees as an end without a signal.
      for (int n = 1;; n = n % 4000 + 1)
        if (!store || !store->SetString("record", Value(n))) _exit(3);
    }
    // A random delay of 0 to 3 ms lets the kill land at different points of the child's work. The
    // seed repeats the delays, not the exact moment reached.
    usleep(std::uniform_int_distribution<int>(0, 3000)(rng));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped on its own in round " << round;
    auto value = Open()->GetString("record");
    ASSERT_TRUE(value) << "round " << round;
    ASSERT_TRUE(IsWholeValue(*value)) << "round " << round << ": torn value of " << value->size() << " bytes";
  }
  // Opened only for the sweep it performs; the store itself is dropped at once.
  Open();
  EXPECT_EQ(FileCount(), 1) << "opening the store sweeps what the killed saves left";
}

// The id of a process that has ended (and been reaped).
pid_t EndedProcess() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  // Until it is reaped, an ended child stays in the process table and its id still looks alive,
  // which would keep its files from being swept.
  waitpid(child, nullptr, 0);
  return child;
}

TEST_F(StoreDir, OpeningSweepsOnlyTheStaleTemporariesOfUnfinishedSaves) {
  const std::string dead = std::to_string(EndedProcess()), self = std::to_string(getpid());
  // A temporary is named by a dot, the key, ".tmp-", the process id and a number; a probe file
  // carries just the process id. The key may itself contain dots and dashes.
  const std::string swept[] = {".record.tmp-" + dead + "-0", ".record.tmp-" + dead + "-17", ".probe-" + dead,
                               ".a.b-c.tmp-" + dead + "-2", ".old.tmp-1-4"};
  // Each name misses the pattern or the condition in one way: a running process, no leading dot,
  // an id that is not a number, no counter, a letter after the counter, no key, and finally a
  // plain value and an unrelated hidden file.
  const std::string kept[] = {
      ".record.tmp-" + self + "-3",  "record.tmp-" + dead + "-1", ".record.tmp-x-1", ".record.tmp-" + dead,
      ".record.tmp-" + dead + "-1x", ".tmp-" + dead + "-1",       "record",          ".notes"};
  for (const auto& name : swept) std::ofstream(dir + "/" + name) << "partial";
  for (const auto& name : kept) std::ofstream(dir + "/" + name) << "keep";
  // Process 1 always runs: its file is swept only because it is older than any save takes.
  auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
  std::filesystem::last_write_time(dir + "/.old.tmp-1-4", old);
  std::ofstream(dir + "/.young.tmp-1-4") << "in progress";
  auto store = Open();
  for (const auto& name : swept) EXPECT_FALSE(std::filesystem::exists(dir + "/" + name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(dir + "/" + name)) << name;
  EXPECT_TRUE(std::filesystem::exists(dir + "/.young.tmp-1-4"));
  EXPECT_EQ(store->GetString("record"), "keep");
}

TEST_F(StoreDir, OnlyARegularFileOfBoundedSizeIsAValue) {
  // Opening a pipe for reading normally blocks until a writer appears, so a store that did so
  // would hang here instead of failing.
  ASSERT_EQ(mkfifo((dir + "/pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(dir + "/folder");
  // One byte over the limit is refused, while a value of exactly MAX_VALUE_BYTES is still read in
  // full.
  std::ofstream(dir + "/huge") << std::string(FileSettingsStore::MAX_VALUE_BYTES + 1, 'h');
  std::ofstream(dir + "/fits") << std::string(FileSettingsStore::MAX_VALUE_BYTES, 'f');
  auto store = Open();
  for (const char* key : {"pipe", "folder", "huge"}) {
    EXPECT_FALSE(store->GetString(key)) << key;
    EXPECT_FALSE(store->SetString(key, "new")) << key << " is kept, not overwritten";
  }
  EXPECT_EQ(store->GetString("fits")->size(), FileSettingsStore::MAX_VALUE_BYTES);
}

TEST(SettingsDirectory, UnusableDirectoriesAreReportedNotCrashedOn) {
  std::string error;
  // /proc/version is a regular file, so no directory can exist or be made below it. The error must
  // name the path that was asked for.
  EXPECT_FALSE(FileSettingsStore::Open("/proc/version/sub", error));
  EXPECT_NE(error.find("/proc/version/sub"), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(FileSettingsStore::Open("", error));
  EXPECT_FALSE(error.empty());
  if (geteuid() != 0) {  // root writes anywhere
    EXPECT_FALSE(FileSettingsStore::Open("/sys/tindalo", error));
  }
}

namespace {

TEST_F(StoreDir, ADirectoryRemovedWhilePlayingIsMadeAgainByTheNextSave) {
  auto store = Open();
  ASSERT_TRUE(store->SetString("record", "one"));
  std::filesystem::remove_all(dir);
  EXPECT_FALSE(store->GetString("record"));
  // The open store does not rely on the directory it found at the start: reading reports no value,
  // and saving creates the directory again.
  ASSERT_TRUE(store->SetString("record", "two"));
  EXPECT_EQ(store->GetString("record").value_or(""), "two");
}

TEST_F(StoreDir, AnExistingDirectoryOpensForReadingWithoutAnyWriteCheck) {
  ASSERT_TRUE(Open()->SetString("record", "kept"));
  std::string error;
  auto store = FileSettingsStore::OpenExisting(dir, error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->GetString("record").value_or(""), "kept");
  EXPECT_FALSE(FileSettingsStore::OpenExisting(dir + "/missing", error));
  EXPECT_NE(error.find("not a directory"), std::string::npos) << error;
}

// One copy of the program owns a data directory; a second waits a little, then gives up.
TEST_F(StoreDir, TheDirectoryLockIsHeldByOneOwnerAndGoesWithIt) {
  // Held by pointer so that the test can release the lock at a chosen moment by destroying its
  // owner.
  auto first = std::make_unique<DirectoryLock>();
  std::string error;
  ASSERT_TRUE(first->Acquire(dir, 0, error)) << error;
  pid_t child = fork();
  if (child == 0) {
    DirectoryLock second;
    std::string why;
    // The exit code carries the result to the parent: 0 for a refusal with the expected reason, 1
    // if the lock was wrongly granted, 2 for a refusal with another message.
    _exit(second.Acquire(dir, 0.1, why) ? 1 : why.find("another copy") != std::string::npos ? 0 : 2);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the lock is taken for another process";
  first.reset();
  DirectoryLock again;
  EXPECT_TRUE(again.Acquire(dir, 0, error)) << error;
  std::filesystem::remove(dir + "/" + DirectoryLock::FILE_NAME);
  std::filesystem::create_symlink("/tmp", dir + "/" + DirectoryLock::FILE_NAME);
  DirectoryLock linked;
  EXPECT_FALSE(linked.Acquire(dir, 0, error)) << "a link in the lock's place is not followed";
}

}  // namespace
