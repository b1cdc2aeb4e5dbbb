// What the frames drawn lately cost the GPU, as the renderer counts them: for each drawn frame,
// the fragments its quads and clears cover against the view's pixels (1.0: every pixel once),
// and its draw calls. Kept for the run (a ring of the last frames), read by benchmarks and the
// driver's `frames` command, which takes the frames drawn since it last asked.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

struct DrawnFrameCost {
  float fragmentsPerPixel = 0;
  int drawCalls = 0;
};

class FrameStats {
 public:
  static constexpr std::size_t kKept = 600;

  static FrameStats& Get();
  void Add(const DrawnFrameCost& cost);
  // The frames drawn since the last Take (at most the last kKept), oldest first; empties the list.
  std::vector<DrawnFrameCost> Take();

 private:
  std::vector<DrawnFrameCost> ring_;
  std::size_t next_ = 0;
  std::size_t count_ = 0;  // frames added since the last Take, capped at kKept
};

}  // namespace engine
