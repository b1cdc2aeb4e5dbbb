// The guarded store over the data directory, against the faults a player's machine can throw at
// it: another copy, a directory that cannot be read or written for a while, replaced or removed,
// a full disk, a FIFO in a key's place, a link at the temporary name. Nothing that was written is
// lost or taken back; a write that cannot be done waits and is done once the fault is gone.
#include "engine/platform/store/GuardedStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Time.h"
#include "engine/platform/store/DirectoryLock.h"
#include "engine/platform/store/FileSettingsStore.h"

using engine::DirectoryLock;
using engine::FileOps;
using engine::FileSettingsStore;
using engine::GuardedStore;
namespace fs = std::filesystem;

namespace {

class GuardedDir : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/tindalo-guarded-XXXXXX";
    dir = mkdtemp(tmpl);
    engine::Time::Reset();
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    engine::Time::Reset();
  }
  // A copy of the program on the directory: its files, its lock, its guard.
  std::unique_ptr<GuardedStore> Open(FileOps ops = FileOps::System()) {
    std::string error;
    auto files = FileSettingsStore::Open(dir, error, std::move(ops));
    EXPECT_TRUE(files) << error;
    EXPECT_EQ(files->TakeLock(0, error), DirectoryLock::Outcome::Taken) << error;
    return std::make_unique<GuardedStore>(std::move(files));
  }
  int WaitsAndIsDone(const std::function<void(const std::string&)>& fault,
                     const std::function<void(const std::string&)>& mend);
  int AsOrdinaryUser(const std::function<int()>& steps);
  // The next retry's time comes.
  static void Later() { engine::Time::BeginFrame(GuardedStore::RETRY_SECONDS + 0.1f); }
  std::string OnDisk(const std::string& key) const {
    std::ifstream in(dir + "/" + key);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string dir;
};

bool Root() { return ::geteuid() == 0; }

}  // namespace

// Each fault makes the write wait; once it is gone the waiting value is written, and the store
// never reports another copy for it. Root reads and writes through any permission, so under root
// the permission cases run as an ordinary user.
TEST_F(GuardedDir, AWriteThatCannotBeDoneWaitsAndIsDoneOnceTheFaultIsGone) {
  struct Case {
    const char* name;
    bool needsUser;
    std::function<void(const std::string&)> fault, mend;
  };
  const Case cases[] = {
      {"directory chmod 000", true, [](const std::string& d) { fs::permissions(d, fs::perms::none); },
       [](const std::string& d) { fs::permissions(d, fs::perms::owner_all); }},
      {"directory read-only", true,
       [](const std::string& d) { fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec); },
       [](const std::string& d) { fs::permissions(d, fs::perms::owner_all); }},
      {"directory replaced by a file", false,
       [](const std::string& d) {
         fs::rename(d, d + ".away");
         std::ofstream(d) << "not a directory";
       },
       [](const std::string& d) {
         fs::remove(d);
         fs::rename(d + ".away", d);
       }},
      {"the key is a FIFO", false,
       [](const std::string& d) {
         fs::remove(d + "/record");
         ::mkfifo((d + "/record").c_str(), 0600);
       },
       [](const std::string& d) { fs::remove(d + "/record"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsUser && Root()) {
      // Root reads through any permission: the case runs in a child that is an ordinary user.
      EXPECT_EQ(AsOrdinaryUser([&] { return WaitsAndIsDone(c.fault, c.mend); }), 0);
    } else {
      EXPECT_EQ(WaitsAndIsDone(c.fault, c.mend), 0);
    }
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
    fs::remove_all(dir);
    fs::create_directory(dir);
  }
}

// The steps of one fault, outside gtest's checks so that a child process can run them: 0 when
// every one holds, else the number of the first that does not.
int GuardedDir::WaitsAndIsDone(const std::function<void(const std::string&)>& fault,
                               const std::function<void(const std::string&)>& mend) {
  {
    auto store = Open();
    if (!store || !store->SetString("record", "level 3")) return 1;
    fault(dir);
    store->GetString("record");
    if (store->SetString("record", "level 4")) return 2;
    for (int i = 0; i < GuardedStore::FAILURES_TOLD; ++i) {
      Later();
      store->Flush();
    }
    if (store->problem() != GuardedStore::Problem::Failing || !store->waiting()) return 3;
    mend(dir);
    Later();
    store->Flush();
    if (store->waiting() || store->problem() != GuardedStore::Problem::None) return 4;
    if (OnDisk("record") != "level 4") return 5;
    if (!store->SetString("record", "level 5")) return 6;
  }
  return 0;
}

// Runs `steps` in a child process that is the user "nobody" (the directory made theirs); its status.
int GuardedDir::AsOrdinaryUser(const std::function<int()>& steps) {
  constexpr uid_t kNobody = 65534;
  if (::chown(dir.c_str(), kNobody, kNobody) != 0) return 100;
  pid_t child = fork();
  if (child == 0) {
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) _exit(101);
    _exit(steps());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 102;
}

// A full disk: the write fails until space comes back.
TEST_F(GuardedDir, AFullDiskKeepsTheOldValueAndTheNewOneIsWrittenWhenSpaceReturns) {
  bool full = false;
  FileOps ops = FileOps::System();
  ops.write = [&full](int fd, const char* data, unsigned long size) -> long {
    if (full) {
      errno = ENOSPC;
      return -1;
    }
    return ::write(fd, data, size);
  };
  auto store = Open(ops);
  ASSERT_TRUE(store->SetString("progress", "two stars"));
  full = true;
  EXPECT_FALSE(store->SetString("progress", "three stars"));
  EXPECT_EQ(OnDisk("progress"), "two stars");
  full = false;
  store->Flush();
  EXPECT_TRUE(store->waiting()) << "not before the retry's time";
  Later();
  store->Flush();
  EXPECT_EQ(OnDisk("progress"), "three stars");
}

// A value another copy wrote since this one read it is never written over, nor is anything else.
TEST_F(GuardedDir, AValueAnotherCopyMovedOnStopsEveryWriteOfThisCopy) {
  auto store = Open();
  ASSERT_TRUE(store->SetString("progress", "mine"));
  std::ofstream(dir + "/progress") << "the other copy's";
  EXPECT_FALSE(store->SetString("progress", "stale"));
  EXPECT_EQ(store->problem(), GuardedStore::Problem::MovedOn);
  EXPECT_FALSE(store->SetString("language", "fr"));
  EXPECT_EQ(OnDisk("progress"), "the other copy's");
  EXPECT_FALSE(fs::exists(dir + "/language"));
}

// Removed while playing, then a second copy starts on the directory made again: it owns the new
// lock, and the first copy writes nothing more. Without a second copy the first takes it again.
TEST_F(GuardedDir, ADirectoryMadeAgainIsLockedAgainBeforeAnyWrite) {
  auto store = Open();
  ASSERT_TRUE(store->SetString("record", "one"));
  fs::remove_all(dir);
  ASSERT_TRUE(store->SetString("record", "two"));
  EXPECT_TRUE(fs::exists(dir + "/" + DirectoryLock::FILE_NAME));
  pid_t child = fork();
  if (child == 0) {
    DirectoryLock other;
    std::string why;
    _exit(other.Acquire(dir, 0, why) ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the lock of the new directory is this copy's";

  fs::remove_all(dir);
  fs::create_directory(dir);
  DirectoryLock second;  // stands for a second copy started meanwhile
  std::string why;
  ASSERT_TRUE(second.Acquire(dir, 0, why)) << why;
  EXPECT_FALSE(store->SetString("language", "de"));
  EXPECT_EQ(store->problem(), GuardedStore::Problem::NotOwner);
  EXPECT_FALSE(store->SetString("record", "three"));
  EXPECT_FALSE(fs::exists(dir + "/language"));
  EXPECT_FALSE(fs::exists(dir + "/record"));
}

// A copy that does not own the store reads every value and writes none.
TEST_F(GuardedDir, ACopyThatDoesNotOwnTheStoreOnlyReads) {
  Open()->SetString("record", "kept");
  std::string error;
  auto files = FileSettingsStore::Open(dir, error);
  GuardedStore store(std::move(files));
  store.Disown("another copy of the program is using " + dir);
  EXPECT_EQ(store.GetString("record").value_or(""), "kept");
  EXPECT_FALSE(store.SetString("record", "stale"));
  EXPECT_FALSE(store.SetString("notifications", "[]"));
  EXPECT_FALSE(store.DeleteKey("record"));
  EXPECT_EQ(store.problem(), GuardedStore::Problem::NotOwner);
  EXPECT_EQ(OnDisk("record"), "kept");
  EXPECT_FALSE(fs::exists(dir + "/notifications"));
}

// A link (or a file) someone put at the save's temporary name is never written through.
TEST_F(GuardedDir, ALinkAtTheTemporaryNameIsNotFollowed) {
  auto store = Open();
  const std::string outside = dir + "/../" + fs::path(dir).filename().string() + "-outside";
  std::ofstream(outside) << "untouched";
  for (int n = 0; n < 4; ++n)
    fs::create_symlink(outside, dir + "/.record.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n));
  EXPECT_TRUE(store->SetString("record", "saved"));
  EXPECT_EQ(OnDisk("record"), "saved");
  std::ifstream in(outside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "untouched");
  fs::remove(outside);
}

// A problem with the lock file is named for what it is, not taken for another copy.
TEST_F(GuardedDir, ALockFileThatCannotServeIsNamedForWhatItIs) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* said;
  };
  const Case cases[] = {
      {"directory", [](const std::string& p) { fs::create_directory(p); }, "is a directory"},
      {"link", [](const std::string& p) { fs::create_symlink("/tmp", p); }, "is a symbolic link"},
      {"fifo", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, "is a FIFO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir + "/" + DirectoryLock::FILE_NAME;
    c.make(path);
    DirectoryLock lock;
    std::string error;
    EXPECT_EQ(lock.Take(dir, 0, error), DirectoryLock::Outcome::Problem);
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
    EXPECT_EQ(error.find("another copy"), std::string::npos) << error;
    fs::remove(path);
  }
}
