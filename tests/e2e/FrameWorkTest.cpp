// What a frame of the real game costs beyond what moved: a still board lays out nothing, a pour
// frame lays out a small part of the tree, and what the marks leave out is never stale (a full
// layout after each frame moves nothing). After a first pour, a second one allocates nothing in
// the layout pass, the draw list or the batcher: their buffers and strings are kept across frames.
// Allocations are counted by this program's own operator new.
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/UIPlay.h"
#include "tests/e2e/GameFixture.h"

namespace {
// Allocations on this thread while `counting` is on (worker threads allocate as they like).
thread_local bool counting = false;
long long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace e2e {
namespace {

// Every layout rectangle's settings, in hierarchy order.
void Snapshot(engine::GameObject* object, std::vector<float>& out) {
  if (auto* rt = engine::RectTransform::Of(object->transform())) {
    for (engine::Vector2 v : {rt->anchorMin(), rt->anchorMax(), rt->pivot(), rt->anchoredPosition(), rt->sizeDelta()}) {
      out.push_back(v.x);
      out.push_back(v.y);
    }
    out.push_back(rt->localScale().x);
    out.push_back(rt->localScale().y);
    out.push_back(rt->localRotationZ());
  }
  for (auto& child : object->children()) Snapshot(child.get(), out);
}

std::vector<float> Snapshot() {
  std::vector<float> out;
  for (auto& root : engine::World::Get().roots()) Snapshot(root.get(), out);
  return out;
}

int ActiveObjects(engine::GameObject* object) {
  if (!object->activeInHierarchy()) return 0;
  int n = 1;
  for (auto& child : object->children()) n += ActiveObjects(child.get());
  return n;
}

int ActiveObjects() {
  int n = 0;
  for (auto& root : engine::World::Get().roots()) n += ActiveObjects(root.get());
  return n;
}

// Allocations made by `work`.
template <class Work>
long long AllocationsOf(Work work) {
  const long long before = allocations;
  counting = true;
  work();
  counting = false;
  return allocations - before;
}

// Allocations made by the layout pass and the draw list of the frames run while it lives. The
// layout pass runs at the end of the tweens, just before the layout phase would run it (and
// find nothing left to do), so the game's own layout hooks after it are not counted; the draw
// list is counted from the end of the layout phase to the end of the draw phase.
class PhaseAllocations {
 public:
  PhaseAllocations() {
    _ids.push_back(engine::Engine::AddPhase(engine::Phase::Tweens,
                                            [this] { layout += AllocationsOf([] { engine::ui::UpdateLayout(); }); }));
    _ids.push_back(engine::Engine::AddPhase(engine::Phase::Layout, [this] {
      _start = allocations;
      counting = true;
    }));
    _ids.push_back(engine::Engine::AddPhase(engine::Phase::Draw, [this] {
      counting = false;
      drawList += allocations - _start;
    }));
  }
  ~PhaseAllocations() {
    for (int id : _ids) engine::Engine::RemovePhase(id);
  }
  long long layout = 0, drawList = 0;

 private:
  std::vector<int> _ids;
  long long _start = 0;
};

class FrameWorkTest : public GameTest {
 protected:
  void SetUpBoard() {
    StartToBoard();
    Data().CurrentLevel = 5;  // past the first level's pointing hand, which moves all the time
    Board({{1, 1, -1, -1}, {1, -1, -1, -1}, {2, 2, -1, -1}, {2, -1, -1, -1}}, 2);
    Wait(1);
  }
  // Taps `from` then `to` and runs the frames until the pour has ended.
  template <class EachFrame>
  int Pour(int from, int to, EachFrame each) {
    Do("bottle " + std::to_string(from));
    Do("bottle " + std::to_string(to));
    int frames = 0;
    while (Play()->HasRunningPours() && frames < 600) {
      Step();
      each();
      ++frames;
    }
    return frames;
  }
};

TEST_F(FrameWorkTest, AStillBoardLaysOutNothingAndAPourOnlyWhatMoved) {
  SetUpBoard();
  const long long nodes = engine::ui::layoutCounters().nodes;
  Step(30);
  EXPECT_EQ(engine::ui::layoutCounters().nodes, nodes) << "a still board lays out nothing";

  const int objects = ActiveObjects();
  long long most = 0, total = 0;
  int stale = 0;
  long long last = engine::ui::layoutCounters().nodes;
  const int frames = Pour(0, 1, [&] {
    const long long now = engine::ui::layoutCounters().nodes;
    most = std::max(most, now - last);
    total += now - last;
    // What a full layout would change now was missed by the marks.
    const std::vector<float> before = Snapshot();
    engine::ui::MarkAllLayout();
    engine::ui::UpdateLayout();
    if (Snapshot() != before) ++stale;
    last = engine::ui::layoutCounters().nodes;
  });
  ASSERT_GT(frames, 10);
  std::printf("%d active objects; a pour of %d frames laid out %lld objects a frame on average, %lld at most\n",
              objects, frames, total / frames, most);
  EXPECT_EQ(stale, 0) << "frames whose layout a full pass would have changed";
  // The tap's frame lays out the bottle lifted out of its row and what answers the tap; the
  // flight's frames the moving bottle's way down from the canvas.
  EXPECT_LT(most, objects / 2) << "a pour frame lays out only around what moved";
  EXPECT_LT(total / frames, objects / 5);
}

TEST_F(FrameWorkTest, ASecondPourAllocatesNothingInLayoutDrawListOrBatches) {
  SetUpBoard();
  // A text too long for a string's own storage, drawn on the board with the game's texts.
  auto* caption = engine::GameObject::CreateWith<engine::RectTransform>("LongCaption", Play()->UiPlay->transform());
  caption->AddComponent<engine::ui::Text>()->SetText("A caption much longer than a short string holds");
  engine::SpriteBatcher batcher;
  engine::BatchFrame frame;
  long long batching = 0;
  auto batch = [&] {
    batching += AllocationsOf([&] { batcher.Build(engine::ui::CurrentDrawList(), engine::BatchView{}, frame); });
  };
  Pour(0, 1, batch);  // warm-up: the pour's pictures, glyphs and buffers
  Pour(1, 0, batch);
  Wait(1);
  batching = 0;
  PhaseAllocations phases;
  const int frames = Pour(0, 1, batch);
  ASSERT_GT(frames, 10);
  EXPECT_EQ(phases.layout, 0) << "the layout of " << frames << " pour frames";
  EXPECT_EQ(phases.drawList, 0) << "the draw lists of " << frames << " pour frames";
  EXPECT_EQ(batching, 0) << "batching " << frames << " pour frames";
  Step(30);
  EXPECT_EQ(phases.layout + phases.drawList, 0) << "with still frames after";
}

}  // namespace
}  // namespace e2e
