// The pour as drawn, frame by frame, through the driver's view of the liquid: the liquid stays in
// its glass and level, keeps its volume, leaves the source from the lip while the stream flows,
// reaches the target only with the stream, and neither lip nor stream enters a third bottle.
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LiquidGeometry.h"
#include "game/core/WaterEffect.h"
#include "game/driver/LiquidJson.h"
#include "tests/e2e/GameFixture.h"
#include "tests/e2e/PolygonJson.h"

namespace e2e {
namespace {

using liquid::Polygon;

constexpr Slots E{-1, -1, -1, -1};

// One bottle's liquid this frame, in layout units.
struct Seen {
  Polygon glass;
  std::vector<Polygon> bands;
  engine::Vector2 lip{};
  bool streaming = false;
  float streamX = 0, streamTop = 0, streamBottom = 0;
  float unitArea = 1;

  float Units() const {
    float area = 0;
    for (const Polygon& band : bands) area += liquid::Area(band);
    return area / unitArea;
  }
  float Surface() const { return bands.empty() ? liquid::Lowest(glass) : liquid::Highest(bands.back()); }
};

Seen LookAt(const Bottle& bottle) {
  const Json json = LiquidJson(bottle);
  Seen seen;
  seen.glass = PolygonOf(json["glass"]);
  for (const Json& band : json["bands"]) seen.bands.push_back(PolygonOf(band["poly"]));
  seen.lip = {json["lip"][0].get<float>(), json["lip"][1].get<float>()};
  seen.unitArea = json["unitArea"].get<float>();
  if (!json["stream"].is_null()) {
    seen.streaming = true;
    seen.streamX = json["stream"]["x"].get<float>();
    seen.streamTop = json["stream"]["top"].get<float>();
    seen.streamBottom = json["stream"]["bottom"].get<float>();
  }
  return seen;
}

int Units(const Slots& slots) {
  int n = 0;
  for (int id : slots) n += id >= 0;
  return n;
}

// Each band inside the glass, a full slab of the glass between two levels, stacked on the one below.
void ExpectLevelInGlass(const Seen& seen, const std::string& where) {
  float below = liquid::Lowest(seen.glass);
  for (const Polygon& band : seen.bands) {
    for (engine::Vector2 p : band)
      ASSERT_TRUE(liquid::Contains(seen.glass, p) || liquid::DistanceToEdges(seen.glass, p) < 0.5f)
          << where << ": liquid outside its glass at " << p.x << "," << p.y;
    const float bottom = liquid::Lowest(band), top = liquid::Highest(band);
    ASSERT_NEAR(bottom, below, 0.5f) << where << ": a band does not lie on the one below";
    const float slab = liquid::Area(liquid::Slab(seen.glass, bottom, top));
    ASSERT_NEAR(liquid::Area(band), slab, 0.01f * slab + 2) << where << ": a band is not level across the glass";
    below = top;
  }
}

// Whether the stream's line or the lip enters the glass of `other`.
bool Crosses(const Seen& source, const Seen& other) {
  if (liquid::Contains(other.glass, source.lip)) return true;
  if (!source.streaming) return false;
  for (int k = 0; k <= 40; ++k) {
    const float y = source.streamTop + (source.streamBottom - source.streamTop) * static_cast<float>(k) / 40;
    if (liquid::Contains(other.glass, {source.streamX, y})) return true;
  }
  return false;
}

struct Case {
  const char* name;
  std::vector<Slots> board;
  int from, to;
};

class PourPictureTest : public GameTest {
 protected:
  static Seen Look(int i) { return LookAt(*B(i)); }
  void PlayFrameByFrame(const Case& c);
};

// Plays the pour from `from` to `to` frame by frame and checks every frame.
void PourPictureTest::PlayFrameByFrame(const Case& c) {
  const int total = Units(c.board[static_cast<std::size_t>(c.from)]) + Units(c.board[static_cast<std::size_t>(c.to)]);
  const int sourceBefore = Units(c.board[static_cast<std::size_t>(c.from)]);
  const int targetBefore = Units(c.board[static_cast<std::size_t>(c.to)]);
  Do("bottle " + std::to_string(c.from));
  Wait(0.3f);
  Do("bottle " + std::to_string(c.to));
  ASSERT_TRUE(B(c.from)->IsMove) << c.name << ": no pour started";
  float lastSource = static_cast<float>(sourceBefore);
  bool streamReached = false, sawStream = false, sawAttached = false;
  int drainingFrames = 0, attachedFrames = 0;
  for (int frame = 0; frame < 200 && B(c.from)->IsMove; ++frame) {
    Step();
    const std::string where = std::string(c.name) + " frame " + std::to_string(frame);
    const Seen source = Look(c.from), target = Look(c.to);
    ExpectLevelInGlass(source, where + " source");
    ExpectLevelInGlass(target, where + " target");
    if (::testing::Test::HasFatalFailure()) return;
    const float vs = source.Units(), vt = target.Units();
    // Volume: what both hold, plus at most one unit in the air, is what they held.
    EXPECT_LE(vs + vt, static_cast<float>(total) * 1.03f) << where;
    EXPECT_GE(vs + vt, static_cast<float>(total) * 0.97f - (source.streaming ? 1.0f : 0.0f)) << where;
    EXPECT_LE(vs, lastSource + 0.01f) << where << ": the source gains liquid";
    const bool attached = source.streaming && std::fabs(source.streamTop - source.lip.y) < 0.5f;
    if (source.streaming) {
      sawStream = true;
      // The stream falls just outside the rim: its middle within a stream's width of the lip.
      EXPECT_NEAR(source.streamX, source.lip.x, 16) << where << ": the stream does not leave the lip";
      EXPECT_LE(source.streamTop, source.lip.y + 0.5f) << where << ": the stream starts above the lip";
      if (std::fabs(source.streamBottom - target.Surface()) < 1.0f) streamReached = true;
    }
    if (attached) {
      sawAttached = true;
      ++attachedFrames;
      if (vs < lastSource - 1e-3f) ++drainingFrames;
      EXPECT_GE(source.Surface(), source.lip.y - 3) << where << ": the liquid does not reach the lip";
    }
    if (vt > static_cast<float>(targetBefore) + 0.01f)
      EXPECT_TRUE(streamReached) << where << ": the target rises before the stream reaches it";
    // At its pour position (not on its way there or back), the source keeps clear of the others.
    const engine::Vector3 at = B(c.from)->RectContent->position(), anchor = B(c.to)->PourTranform->position();
    const bool pouring = std::hypot(at.x - anchor.x, at.y - anchor.y) < 1e-3f;
    for (int o = 0; pouring && o < static_cast<int>(c.board.size()); ++o)
      if (o != c.from && o != c.to)
        EXPECT_FALSE(Crosses(source, Look(o))) << where << ": lip or stream inside bottle " << o;
    lastSource = vs;
  }
  EXPECT_FALSE(B(c.from)->IsMove) << c.name << ": the pour never ended";
  EXPECT_TRUE(sawStream && sawAttached) << c.name;
  EXPECT_GE(drainingFrames, attachedFrames - 2) << c.name << ": the source stops draining while the stream flows";
  const Seen source = Look(c.from), target = Look(c.to);
  EXPECT_NEAR(source.Units() + target.Units(), static_cast<float>(total), 0.03f * static_cast<float>(total)) << c.name;
  EXPECT_NEAR(source.Units(), static_cast<float>(Units(B(c.from)->WaterIds())), 0.03f * 4) << c.name;
}

TEST_F(PourPictureTest, PoursKeepTheirLiquidPhysicalOnEveryFrame) {
  StartToBoard();
  std::vector<Slots> fifteen;
  for (int i = 0; i < 12; ++i) fifteen.push_back({i % 12, (i + 5) % 12, (i + 7) % 12, 11 - i % 12});
  fifteen.push_back(E);
  fifteen.push_back(E);
  fifteen.push_back(E);
  const Case cases[] = {
      {"full source pours one", {{0, 1, 2, 3}, {3, -1, -1, -1}, {4, 4, -1, -1}, {5, -1, -1, -1}}, 0, 1},
      {"full source pours two", {{0, 1, 3, 3}, {5, 5, -1, -1}, {3, -1, -1, -1}, {6, -1, -1, -1}}, 0, 2},
      {"three units into one", {{1, -1, -1, -1}, {2, 2, 2, -1}, {2, -1, -1, -1}, {7, 7, -1, -1}}, 1, 2},
      {"one onto three", {{6, 6, -1, -1}, {1, 2, 4, -1}, {8, -1, -1, -1}, {4, -1, -1, -1}}, 3, 1},
      {"top row into bottom row", fifteen, 2, 12},
      {"right edge into bottom row", fifteen, 4, 14},
  };
  for (const Case& c : cases) {
    Board(c.board, 12);
    Wait(0.2f);
    PlayFrameByFrame(c);
    if (HasFatalFailure()) return;
  }
  // And back up: a unit of the bottom row onto its colour in the top row.
  std::vector<Slots> back = fifteen;
  back[2] = {2, 7, 9, -1};
  back[12] = {9, -1, -1, -1};
  Board(back, 12);
  Wait(0.2f);
  PlayFrameByFrame({"bottom row back into top row", back, 12, 2});
}

// Replay pressed while a pour is under way leaves no liquid surface or stream behind.
TEST_F(PourPictureTest, ReplayMidPourLeavesNoSurfaceShown) {
  StartToBoard();
  for (float delay : {0.30f, 0.35f, 0.37f, 0.40f, 0.45f, 0.50f}) {
    Board({{0, 1, 2, 3}, {3, -1, -1, -1}, {4, 4, -1, -1}}, 12);
    Wait(0.2f);
    Do("bottle 0");
    Do("bottle 1");
    Wait(delay);
    Do("tap ButtonReplay");
    Wait(3);
    for (Bottle* b : Play()->Bottles) {
      const std::string where = "replay " + std::to_string(delay) + " s after the tap";
      EXPECT_FALSE(b->WaterEffect->gameObject()->activeSelf()) << where;
      EXPECT_FALSE(b->WaterEffect2->gameObject()->activeSelf()) << where;
      EXPECT_FALSE(b->WaterLine->gameObject()->activeSelf()) << where;
      EXPECT_FALSE(b->Liquid().streaming) << where;
    }
  }
}

}  // namespace
}  // namespace e2e
