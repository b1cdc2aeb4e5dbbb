/*
 * Keeps the latest drawn-frame costs in a fixed ring that Add overwrites and Take empties.
 */
#include "engine/render/FrameStats.h"

#include "engine/core/Context.h"

namespace engine {

FrameStats& FrameStats::Get() { return Context::Get<FrameStats>(); }

void FrameStats::Add(const DrawnFrameCost& cost) {
  if (ring_.size() < kKept) ring_.resize(kKept);
  ring_[next_] = cost;
  next_ = (next_ + 1) % kKept;
  if (count_ < kKept) ++count_;
}

std::vector<DrawnFrameCost> FrameStats::Take() {
  std::vector<DrawnFrameCost> out;
  out.reserve(count_);
  // With next_ 2 and count_ 3, this reads slots 599, 0 and 1.
  for (std::size_t k = count_; k > 0; --k) out.push_back(ring_[(next_ + kKept - k) % kKept]);
  count_ = 0;
  return out;
}

}  // namespace engine
