// How the process hands memory back to the system: blocks of 128 KiB and more are mapped when
// taken and unmapped when freed, and a burst of work (a hard board search) gives its pages back.
#pragma once

#include <cstddef>

// A sanitizer's build replaces the C allocator with its own: glibc's heap then holds nothing to
// tune or trim, and walking it (malloc_trim) reads arenas that were never set up.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TINDALO_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define TINDALO_SANITIZER_ALLOCATOR 1
#endif
#endif

namespace engine {

class SystemMemory {
 public:
  static constexpr std::size_t kMappedBlockBytes = std::size_t{128} * 1024;
#ifdef TINDALO_SANITIZER_ALLOCATOR
  static constexpr bool kSystemAllocator = false;
#else
  // Whether memory comes from the C library's own allocator (not a sanitizer's stand-in).
  static constexpr bool kSystemAllocator = true;
#endif

  // Fixes the allocator's bound for mapped blocks at kMappedBlockBytes. glibc otherwise raises the
  // bound after the first large free, and later blocks under it stay with their heap once freed.
  // Called once at the start of the program; does nothing where the allocator has no such bound
  // or is not the C library's.
  static void GiveLargeBlocksBack();

  // Returns the whole free pages every heap holds to the system: small blocks freed in their
  // hundreds of thousands leave pages in the middle of a heap that no trim at its top reaches.
  // Costs a walk of the free lists (a few milliseconds after a large search), so it belongs on a
  // worker thread after such a burst; does nothing where the allocator cannot do it or is not the
  // C library's.
  static void ReturnFreePages();
};

}  // namespace engine
