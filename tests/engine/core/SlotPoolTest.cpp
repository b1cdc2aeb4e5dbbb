/*
 * Checks that a slot index paired with its generation detects reuse. Releasing a slot makes it
 * available at once, while retiring only ends its life and holds it back until Recycle.
 */
#include "engine/core/SlotPool.h"

#include <gtest/gtest.h>

#include <string>

using engine::SlotPool;

namespace {

using Pool = SlotPool<2, int, std::string>;  // chunks of four slots, so growth is exercised

TEST(SlotPool, AStaleHandleStaysGoneAfterItsSlotIsReused) {
  Pool pool;
  std::uint32_t a = pool.Acquire();
  std::uint32_t gen = pool.Generation(a);
  pool.Get<int>(a) = 7;
  EXPECT_NE(a, 0u) << "slot 0 means none";
  ASSERT_NE(pool.Find<int>(a, gen), nullptr);
  EXPECT_EQ(*pool.Find<int>(a, gen), 7);

  pool.Release(a);
  EXPECT_EQ(pool.Find<int>(a, gen), nullptr);
  std::uint32_t b = pool.Acquire();
  EXPECT_EQ(b, a) << "the freed slot is handed out again";
  EXPECT_NE(pool.Generation(b), gen);
  EXPECT_EQ(pool.Find<int>(a, gen), nullptr) << "the old handle does not see the new tenant";
  EXPECT_NE(pool.Find<int>(b, pool.Generation(b)), nullptr);
  EXPECT_FALSE(pool.Live(0, 0));
  EXPECT_FALSE(pool.Live(1000, 1)) << "an index past the end is no slot";
}

TEST(SlotPool, ARetiredSlotWaitsForRecycleAndSlotsNeverMoveAsThePoolGrows) {
  Pool pool;
  std::uint32_t first = pool.Acquire();
  // This address must stay valid while the 20 acquisitions below add further chunks of four.
  std::string* text = &pool.Get<std::string>(first);
  *text = "kept";
  pool.Retire(first);
  EXPECT_FALSE(pool.Live(first));
  EXPECT_EQ(pool.LiveCount(), 0u);
  for (int i = 0; i < 20; ++i) EXPECT_NE(pool.Acquire(), first) << "not recycled yet";
  EXPECT_EQ(pool.LiveCount(), 20u);
  EXPECT_EQ(&pool.Get<std::string>(first), text);
  EXPECT_EQ(*text, "kept") << "a retired slot keeps its values until reused";
  pool.Recycle(first);
  EXPECT_EQ(pool.Acquire(), first);
  // Slot 0 is reserved, and the first slot plus the 20 others take 1 to 21, so end() is one past
  // them.
  EXPECT_EQ(pool.end(), 22u);
}

}  // namespace
