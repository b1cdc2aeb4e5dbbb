#include "engine/core/SystemMemory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void SystemMemory::GiveLargeBlocksBack() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMappedBlockBytes));
#endif
}

void SystemMemory::ReturnFreePages() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace engine
