// How the process hands memory back to the system: blocks of 128 KiB and more are mapped when
// taken and unmapped when freed, so a burst of work (a hard board search) leaves no lasting growth.
#pragma once

#include <cstddef>

namespace engine {

class SystemMemory {
 public:
  static constexpr std::size_t kMappedBlockBytes = 128 * 1024;

  // Fixes the allocator's bound for mapped blocks at kMappedBlockBytes. glibc otherwise raises the
  // bound after the first large free, and later blocks under it stay with their heap once freed.
  // Called once at the start of the program; does nothing where the allocator has no such bound.
  static void GiveLargeBlocksBack();
};

}  // namespace engine
