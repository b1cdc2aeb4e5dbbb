// What the eye follows: a bottle's body never jumps. A lift and a pour to a neighbour stay within
// 60 layout units a frame; a pour across the board travels its route (up out of the row, across,
// down to hover) in its fixed quarter second, so no step is larger than that route's own fastest
// one (OutQuad starts at twice the mean speed).
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/e2e/GameFixture.h"

namespace e2e {
namespace {

class FeelTest : public GameTest {
 protected:
  // Layout units per world unit on this screen.
  static float LayoutPerWorld() {
    auto* canvas = engine::Driver::FindPath("PlayCanvas")->GetComponent<engine::ui::Canvas>();
    return 1 / canvas->worldPerLayoutUnit();
  }
  // The largest step of any shown body between frames while `frames` frames run; `travelled`
  // gets the way all bodies went.
  float LargestStep(int frames, float* travelled = nullptr) {
    std::vector<engine::Vector3> last;
    for (Bottle* b : Play()->Bottles) last.push_back(b->RectContent->position());
    float largest = 0;
    for (int f = 0; f < frames; ++f) {
      Step();
      for (std::size_t i = 0; i < last.size(); ++i) {
        engine::Vector3 now = Play()->Bottles[i]->RectContent->position();
        const float step = std::hypot(now.x - last[i].x, now.y - last[i].y) * LayoutPerWorld();
        if (Play()->Bottles[i]->gameObject()->activeInHierarchy()) largest = std::max(largest, step);
        if (travelled) *travelled += step;
        last[i] = now;
      }
    }
    return largest;
  }
};

TEST_F(FeelTest, BodiesMoveSmoothly) {
  StartToBoard();
  std::vector<Slots> board(15, Slots{-1, -1, -1, -1});
  board[0] = {1, 1, -1, -1};
  board[1] = {2, 2, -1, -1};
  board[14] = {1, 1, 1, -1};
  Board(board, 3);
  Do("bottle 1");
  const float lift = LargestStep(20);
  Do("bottle 2");
  const float neighbour = LargestStep(150);
  Do("bottle 0");
  const engine::Vector3 from = B(0)->RectContent->position(), to = B(14)->RectContent->position();
  const float straight = std::hypot(to.x - from.x, to.y - from.y) * LayoutPerWorld();
  Do("bottle 14");
  float distance = 0;
  const int travel = static_cast<int>(std::lround(Bottle::TIME_MOVE * 60));
  const float across = LargestStep(travel, &distance);
  EXPECT_GE(distance, straight * 0.8f) << "the route goes from the source's place to above the target";
  std::printf("largest step per frame (layout units): lift %.1f, neighbour %.1f, across %.1f over %.0f\n", lift,
              neighbour, across, distance);
  EXPECT_LE(lift, 60);
  EXPECT_LE(neighbour, 60);
  EXPECT_LE(across, 2 * distance / (Bottle::TIME_MOVE * 60) * 1.1f);
}

}  // namespace
}  // namespace e2e
