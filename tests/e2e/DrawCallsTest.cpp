// The real "Play" scene's frame, as the renderer would draw it: fifteen bottles with the victory
// popup open over them stay within thirty draw calls.
#include "engine/render/SpriteBatcher.h"
#include "engine/ui/UiSystem.h"
#include "game/core/UIPlay.h"
#include "game/core/WinPopup.h"
#include "tests/e2e/GameFixture.h"

namespace e2e {
namespace {

using DrawCallsTest = GameTest;

int DrawCalls() {
  engine::DrawList list;
  engine::ui::BuildDrawList(list);
  engine::SpriteBatcher batcher;
  engine::BatchFrame frame;
  batcher.Build(list, engine::BatchView{}, frame);
  return frame.drawCalls();
}

TEST_F(DrawCallsTest, FifteenBottlesUnderTheVictoryPopup) {
  StartToBoard();
  std::vector<Slots> board;
  for (int i = 0; i < 15; ++i) board.push_back({i % 12, (i + 1) % 12, (i + 2) % 12, -1});
  Board(board, 12);
  Data().WinCount = 10;
  Play()->UiPlay->WinPopup->Show();
  Wait(1);
  const int calls = DrawCalls();
  EXPECT_LE(calls, 30);
  RecordProperty("drawCalls", calls);
  std::printf("draw calls: %d\n", calls);
}

}  // namespace
}  // namespace e2e
