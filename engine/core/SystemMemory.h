// How the process hands memory back to the system: blocks of 128 KiB and more are mapped when
// taken and unmapped when freed, and a burst of work (a hard board search) gives its pages back.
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

  // Returns the whole free pages every heap holds to the system: small blocks freed in their
  // hundreds of thousands leave pages in the middle of a heap that no trim at its top reaches.
  // Costs a walk of the free lists (a few milliseconds after a large search), so it belongs on a
  // worker thread after such a burst; does nothing where the allocator cannot do it.
  static void ReturnFreePages();
};

}  // namespace engine
