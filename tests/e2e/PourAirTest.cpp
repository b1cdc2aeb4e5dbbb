// Pours in company, frame by frame through the driver's view of the liquid: on every frame of a
// pour no two glasses overlap by more than 1 % of a glass (so none passes through another), the
// stream falls inside its target's mouth, the liquid stays inside its glass, none stands above a
// glass's lip unless a stream runs from it, and the board draws all its units but what is in the
// air (exactly all once the pours end). Single pours of every kind, pours between the rows of a
// three-row board, two and three pours at once into neighbours, and a pour whose board moves
// under it (the extra bottle bought mid-flight).
#include <cmath>
#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "game/core/LiquidGeometry.h"
#include "game/core/StreamEnds.h"
#include "game/driver/LiquidJson.h"
#include "game/state/MotionSetting.h"
#include "tests/e2e/GameFixture.h"
#include "tests/e2e/PolygonJson.h"

namespace e2e {
namespace {

using liquid::Polygon;

constexpr Slots E{-1, -1, -1, -1};

// The part of convex `subject` inside convex `clip` (Sutherland-Hodgman).
Polygon Intersection(Polygon subject, const Polygon& clip) {
  const float turn = liquid::SignedArea(clip) >= 0 ? 1.0f : -1.0f;
  for (std::size_t i = 0; i < clip.size() && !subject.empty(); ++i) {
    const engine::Vector2 a = clip[i], b = clip[(i + 1) % clip.size()];
    auto inside = [&](engine::Vector2 p) {
      return turn * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) >= 0;
    };
    Polygon out;
    for (std::size_t j = 0; j < subject.size(); ++j) {
      const engine::Vector2 p = subject[j], q = subject[(j + 1) % subject.size()];
      const bool pin = inside(p), qin = inside(q);
      if (pin) out.push_back(p);
      if (pin != qin) {
        const float dp = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const float dq = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
        const float t = dp / (dp - dq);
        out.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
      }
    }
    subject = std::move(out);
  }
  return subject;
}

class PourAirTest : public GameTest {
 protected:
  struct Pour {
    int from, to;
  };

  // Every shown glass this frame, checked against the others; each pouring source's stream
  // against its target's mouth; every band inside its glass and, with no stream from it, below
  // its lip; the units drawn and in the air against those laid out.
  void CheckFrame(const std::vector<Pour>& pours, const std::string& where) {
    std::vector<int> shown;
    float drawn = 0;
    std::vector<Json> liquid(Play()->Bottles.size());
    for (std::size_t i = 0; i < Play()->Bottles.size(); ++i)
      if (B(static_cast<int>(i))->gameObject()->activeInHierarchy()) {
        shown.push_back(static_cast<int>(i));
        liquid[i] = LiquidJson(*B(static_cast<int>(i)));
      }
    for (std::size_t a = 0; a < shown.size(); ++a) {
      const Polygon ga = PolygonOf(liquid[static_cast<std::size_t>(shown[a])]["glass"]);
      for (std::size_t b = a + 1; b < shown.size(); ++b) {
        const Polygon gb = PolygonOf(liquid[static_cast<std::size_t>(shown[b])]["glass"]);
        const float overlap = liquid::Area(Intersection(ga, gb));
        EXPECT_LE(overlap, 0.01f * std::min(liquid::Area(ga), liquid::Area(gb)))
            << where << ": glasses " << shown[a] << " and " << shown[b] << " overlap";
      }
      const Json& json = liquid[static_cast<std::size_t>(shown[a])];
      const float lip = json["lip"][1].get<float>();
      float area = 0;
      for (const Json& band : json["bands"]) {
        const Polygon poly = PolygonOf(band["poly"]);
        area += liquid::Area(poly);
        for (engine::Vector2 p : poly) {
          EXPECT_TRUE(liquid::Contains(ga, p) || liquid::DistanceToEdges(ga, p) < 0.5f)
              << where << ": liquid outside glass " << shown[a];
          if (json["stream"].is_null())
            EXPECT_LE(p.y, lip + 0.5f) << where << ": liquid above the lip of " << shown[a] << " with no stream";
        }
      }
      drawn += area / json["unitArea"].get<float>();
    }
    EXPECT_NEAR(drawn + Play()->Board().flows().InAir(), units, 0.08f)
        << where << ": the board draws other than its units less what is in the air";
    for (const Pour& p : pours) {
      const Json& stream = liquid[static_cast<std::size_t>(p.from)]["stream"];
      if (stream.is_null()) continue;
      const Polygon target = PolygonOf(liquid[static_cast<std::size_t>(p.to)]["glass"]);
      const float left = std::min(target.front().x, target.back().x),
                  right = std::max(target.front().x, target.back().x);
      const float x = stream["x"], half = stream["width"].get<float>() / 2;
      EXPECT_GE(x - half, left - 0.5f) << where << ": the stream of " << p.from << " misses the mouth of " << p.to;
      EXPECT_LE(x + half, right + 0.5f) << where << ": the stream of " << p.from << " misses the mouth of " << p.to;
      EXPECT_GT(half, 0) << where;
      // Round ends on the stream, and a ripple once it lands.
      const StreamEnds* ends = B(p.from)->StreamEnds;
      ASSERT_NE(ends, nullptr);
      EXPECT_TRUE(ends->Head->gameObject()->activeInHierarchy() && ends->Tail->gameObject()->activeInHierarchy())
          << where;
      splashed |= ends->Splash->gameObject()->activeInHierarchy();
    }
  }
  bool splashed = false;
  // The units on the board, which pours move and never make or lose.
  float units = 0;

  // The units of the shown bottles, as the record holds them.
  float RecordedUnits() {
    float all = 0;
    for (const Slots& bottle : Play()->Board().ShownSlots())
      for (int id : bottle) all += id >= 0 ? 1.0f : 0.0f;
    return all;
  }

  // Taps each pour (`gap` frames apart) and checks every frame until all have ended.
  void PlayPours(const std::vector<Pour>& pours, const std::string& name, int gap = 2,
                 const std::function<void(int)>& atFrame = {}) {
    int frame = 0;
    splashed = false;
    units = RecordedUnits();
    for (const Pour& p : pours) {
      Do("bottle " + std::to_string(p.from));
      Do("bottle " + std::to_string(p.to));
      ASSERT_TRUE(B(p.from)->IsMove) << name << ": the pour " << p.from << " to " << p.to << " did not start";
      for (int k = 0; k < gap; ++k, ++frame) {
        Step();
        CheckFrame(pours, name + " frame " + std::to_string(frame));
      }
    }
    for (; Play()->HasRunningPours() && frame < 900; ++frame) {
      if (atFrame) atFrame(frame);
      Step();
      CheckFrame(pours, name + " frame " + std::to_string(frame));
      if (HasFailure()) return;
    }
    EXPECT_FALSE(Play()->HasRunningPours()) << name << ": the pours never ended";
    // Once the pours end every glass draws what it holds.
    for (int i : Play()->Board().ShownIndexes())
      EXPECT_NEAR(Play()->Board().DrawnVolume(i), static_cast<float>(Play()->Board().At(i).Size()), 1e-4f)
          << name << ": bottle " << i;
    EXPECT_TRUE(splashed) << name << ": no ripple where the stream landed";
    for (const Pour& p : pours) EXPECT_FALSE(B(p.from)->StreamEnds->Head->gameObject()->activeSelf()) << name;
  }
};

TEST_F(PourAirTest, SinglePoursAndPoursBetweenRowsKeepTheirAirClear) {
  StartToBoard();
  Data().CurrentLevel = 1;
  Play()->StartGame();
  Step();
  ASSERT_EQ(B(0)->GetCurrentSize(), 4);
  ASSERT_EQ(B(2)->GetCurrentSize(), 0);
  PlayPours({{0, 2}}, "level 2: a full source into the empty bottle");

  const std::vector<Slots> four[] = {{{6, 6, -1, -1}, {1, 2, 4, -1}, {8, -1, -1, -1}, {4, -1, -1, -1}},
                                     {{1, -1, -1, -1}, {2, 2, 2, -1}, {2, -1, -1, -1}, {7, 7, -1, -1}}};
  Board(four[0], 12);
  Step(2);
  PlayPours({{3, 1}}, "one onto three");
  Board(four[1], 12);
  Step(2);
  PlayPours({{1, 2}}, "three into one");

  std::vector<Slots> fifteen;
  for (int i = 0; i < 12; ++i) fifteen.push_back({i % 12, (i + 5) % 12, (i + 7) % 12, 11 - i % 12});
  fifteen.insert(fifteen.end(), {E, E, E});
  Board(fifteen, 12);
  Step(2);
  PlayPours({{2, 12}}, "top row into bottom row");
  fifteen[2] = {2, 7, 9, -1};
  fifteen[12] = {9, -1, -1, -1};
  Board(fifteen, 12);
  Step(2);
  PlayPours({{12, 2}}, "bottom row back into top row");
}

TEST_F(PourAirTest, PoursAtOnceIntoNeighboursNeverShareAir) {
  StartToBoard();
  const std::vector<Slots> board = {{1, 1, -1, -1}, {2, 2, -1, -1}, {3, 3, -1, -1}, E, E, E};
  Board(board, 3);
  Step(2);
  PlayPours({{0, 3}, {1, 4}}, "two at once");
  Board(board, 3);
  Step(2);
  PlayPours({{0, 3}, {1, 4}, {2, 5}}, "three at once", 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(B(3 + i)->GetCurrentSize(), 2) << "every pour arrived";
}

// The extra bottle opens a new row mid-flight: the board moves and shrinks, and the pour goes on
// to where its target now stands.
TEST_F(PourAirTest, APourInFlightFollowsTheBoardWhenTheExtraBottleArrives) {
  StartToBoard();
  std::vector<Slots> ten;
  for (int i = 0; i < 8; ++i) ten.push_back({i, (i + 3) % 8, (i + 5) % 8, i});
  ten.insert(ten.end(), {E, E});
  Board(ten, 8);
  Step(2);
  const float before = B(9)->transform()->position().y;
  PlayPours({{0, 9}}, "extra bottle mid-flight", 2, [this](int frame) {
    if (frame == 10) Play()->AddMoreBottle();
  });
  EXPECT_NE(B(9)->transform()->position().y, before) << "the board did not move";
  EXPECT_EQ(B(9)->GetCurrentSize(), 1);
}

// Under reduced motion the flight cross-fades: whenever the source is seen it stands in its slot
// or over its target, never on its way; the pour keeps its timing (the unit leaves the source's
// record on the same frame) and its liquid (every frame's checks).
TEST_F(PourAirTest, UnderReducedMotionTheFlightCrossFadesAndKeepsItsTiming) {
  StartToBoard();
  struct Seen {
    int frames = 0, given = -1, onTheWay = 0, faded = 0;
  };
  auto pour = [this](bool reduced) {
    MotionSetting::Set(reduced);
    Data().CurrentLevel = 1;
    Play()->StartGame();
    Step(2);
    units = RecordedUnits();
    const int size = B(0)->GetCurrentSize();
    Do("bottle 0");
    Do("bottle 2");
    Seen seen;
    for (; Play()->HasRunningPours() && seen.frames < 400; ++seen.frames) {
      Step();
      const std::string where = std::string(reduced ? "reduced" : "moving") + " frame " + std::to_string(seen.frames);
      CheckFrame({{0, 2}}, where);
      if (seen.given < 0 && B(0)->GetCurrentSize() < size) seen.given = seen.frames;
      const float alpha = B(0)->ImageOutFit->color().a;
      seen.faded += alpha < 0.99f;
      if (alpha < 0.2f) continue;
      const Json source = LiquidJson(*B(0)), target = LiquidJson(*B(2));
      const Polygon mouth = PolygonOf(target["glass"]);
      const float mouthX = (mouth.front().x + mouth.back().x) / 2,
                  half = std::fabs(mouth.front().x - mouth.back().x) / 2;
      const bool over = std::fabs(source["lip"][0].get<float>() - mouthX) < half;
      const bool home = std::fabs(B(0)->RectContent->position().x - B(0)->transform()->position().x) < 1e-3f;
      seen.onTheWay += !over && !home;
    }
    return seen;
  };
  const Seen moving = pour(false);
  const Seen reduced = pour(true);
  MotionSetting::Set(false);
  EXPECT_GT(moving.onTheWay, 5) << "the glass flies with motion on";
  EXPECT_EQ(moving.faded, 0);
  EXPECT_EQ(reduced.onTheWay, 0) << "the glass is seen on its way under reduced motion";
  EXPECT_GT(reduced.faded, 10) << "no cross-fade";
  EXPECT_NEAR(reduced.frames, moving.frames, 1) << "the pour's timing";
  EXPECT_EQ(reduced.given, moving.given) << "the record's unit leaves the source on another frame";
  EXPECT_FLOAT_EQ(B(0)->ImageOutFit->color().a, 1) << "the glass is shown whole again";
}

}  // namespace
}  // namespace e2e
