// Runs the steps 0 .. count-1 of a loop on up to eight threads (this one included), each thread
// taking the next step not yet taken; serially in the browser build, which has no threads.
// For start-up work whose steps touch nothing shared (decoding pictures, drawing glyphs).
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace engine {

// `stepsPerThread` keeps small loops from paying for threads they do not need (the browser has
// none: it runs the steps in one loop).
template <class Step>
void ParallelFor(std::size_t count, [[maybe_unused]] std::size_t stepsPerThread, Step step) {
#ifdef __EMSCRIPTEN__
  for (std::size_t i = 0; i < count; ++i) step(i);
#else
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) step(i);
  };
  unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  threads = std::min<unsigned>(threads, static_cast<unsigned>(std::max<std::size_t>(count / stepsPerThread, 1)));
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
#endif
}

}  // namespace engine
