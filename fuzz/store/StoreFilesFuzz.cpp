// Lays out a data directory from the input, opens the store on it and reads every key: opening
// removes only names shaped like unfinished saves (never a key's file), every key's file reads back
// exactly, and a value written over it reads back too. Input: records of a name length byte, the
// name, a two-byte content length and the content; names with '/' or NUL are skipped.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/store/FileSettingsStore.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

std::map<std::string, std::string> Files(const std::uint8_t* data, std::size_t size) {
  std::map<std::string, std::string> files;
  std::size_t i = 0;
  while (i < size) {
    std::size_t nameLength = data[i++];
    if (i + nameLength + 2 > size) break;
    std::string name(reinterpret_cast<const char*>(data + i), nameLength);
    i += nameLength;
    std::size_t length = std::size_t{data[i]} | std::size_t{data[i + 1]} << 8;
    i += 2;
    length = std::min(length, size - i);
    std::string content(reinterpret_cast<const char*>(data + i), length);
    i += length;
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\0", 2)) != std::string::npos)
      continue;
    files[name] = content;
  }
  return files;
}

const std::string& Root() {
  static const std::string root = [] {
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    return base + "/tindalo-fuzz-store-" + std::to_string(::getpid());
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& dir = Root();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto files = Files(data, size);
  for (auto& [name, content] : files) std::ofstream(dir + "/" + name, std::ios::binary) << content;

  std::string error;
  auto store = engine::FileSettingsStore::Open(dir, error);
  Check(store != nullptr);
  store->SetDurable(false);
  for (auto& [name, content] : files) {
    bool isKey = engine::SettingsStore::IsValidKey(name);
    if (isKey || name[0] != '.') Check(std::filesystem::exists(dir + "/" + name));
    if (!isKey) {
      Check(!store->GetString(name));
      continue;
    }
    Check(store->GetString(name) == content);
    Check(store->SetString(name, content + "+"));
    Check(store->GetString(name) == content + "+");
  }
  std::filesystem::remove_all(dir);
  return 0;
}
