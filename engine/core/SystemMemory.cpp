/*
 * Tunes and trims glibc's heap through mallopt and malloc_trim; with another C library or under a
 * sanitizer both methods have empty bodies.
 */
#include "engine/core/SystemMemory.h"

#if defined(__GLIBC__) && !defined(TINDALO_SANITIZER_ALLOCATOR)
#define TINDALO_GLIBC_HEAP 1
#include <malloc.h>
#endif

namespace engine {

void SystemMemory::GiveLargeBlocksBack() {
#ifdef TINDALO_GLIBC_HEAP
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMappedBlockBytes));
#endif
}

void SystemMemory::ReturnFreePages() {
#ifdef TINDALO_GLIBC_HEAP
  malloc_trim(0);
#endif
}

}  // namespace engine
