// The board model: the pour rule (and the solver's packed copy of it on every board of the level
// pack), the undo record by index, the extra bottle, the win, and the drawn volumes of pours in
// flight, received and given, one after another and at once.
#include "game/board/Board.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/levels/LevelFile.h"
#include "solver/Deal.h"
#include "solver/PackedBottle.h"
#include "solver/Solver.h"

namespace {

using board::Board;
using board::Slots;
using board::Units;
using solver::PackedBottle;
constexpr Slots E{-1, -1, -1, -1};

int Rule(const Slots& source, const Slots& target) {
  return board::PourRule::UnitsCanPour(Units(source), Units(target));
}

TEST(PourRuleTest, Examples) {
  struct Case {
    Slots source, target;
    int units;
  };
  const Case cases[] = {
      {{2, 5, 5, -1}, E, 2},
      {{2, 5, 5, -1}, {5, -1, -1, -1}, 2},
      {{2, 5, 5, -1}, {3, 5, 5, -1}, 1},
      {{2, 5, 5, -1}, {5, 2, -1, -1}, 0},
      {{1, 1, 1, -1}, E, 3},
      {{4, 4, 4, 4}, E, 4},
      {E, E, 0},
      {E, {4, -1, -1, -1}, 0},
      {{4, 4, -1, -1}, {1, 2, 3, 4}, 0},
      {{7, 7, 7, 7}, {1, 2, 3, 4}, 0},
      {{3, -1, -1, -1}, {3, 3, 3, 3}, 0},
      {{0, 3, 3, 3}, {3, 3, 3, 3}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Rule(c.source, c.target), c.units) << c.source[0] << c.source[1] << c.source[2] << c.source[3] << " into "
                                                 << c.target[0] << c.target[1] << c.target[2] << c.target[3];
}

// The packed bottle's facts and moves, and the solver's board functions, against the model.
void ExpectSolverAgrees(const solver::Bottles& board, const std::string& where) {
  for (std::size_t s = 0; s < board.size(); ++s) {
    const Units source(board[s]);
    const solver::Packed packed = PackedBottle::Pack(board[s]);
    const solver::BottleFacts& facts = PackedBottle::Facts(packed);
    ASSERT_EQ(facts.size, source.Size()) << where;
    ASSERT_EQ(facts.top, source.Top() + 1) << where;
    ASSERT_EQ(facts.run, source.TopRun()) << where;
    ASSERT_EQ(facts.complete, source.IsComplete()) << where;
    for (std::size_t t = 0; t < board.size(); ++t) {
      if (s == t) continue;
      const Units target(board[t]);
      const int units = board::PourRule::UnitsCanPour(source, target);
      const solver::Packed to = PackedBottle::Pack(board[t]);
      ASSERT_EQ(PackedBottle::UnitsCanPour(packed, to), units) << where << " pour " << s << "→" << t;
      if (units == 0) continue;
      Units given = source, taken = target;
      taken.Receive(source.Top(), units);
      given.Give(units);
      ASSERT_EQ(PackedBottle::Unpack(PackedBottle::Remove(packed, units)), given.slots()) << where;
      ASSERT_EQ(PackedBottle::Unpack(PackedBottle::Add(to, facts.top, units)), taken.slots()) << where;
    }
  }
  bool solved = true;
  for (const Slots& b : board) solved = solved && (Units(b).IsEmpty() || Units(b).IsComplete());
  ASSERT_EQ(solver::Solver::IsSolved(board), solved) << where;
}

solver::Bottles PackLevel(int number) {
  std::ifstream in(std::string(TINDALO_SOURCE_ASSETS) + "/Levels/Lv_" + std::to_string(number) + ".json");
  std::ostringstream text;
  text << in.rdbuf();
  auto level = LevelFile::Parse(text.str());
  return level ? level->ColorsData : solver::Bottles{};
}

// Every board of the pack, from its start along a random play of legal pours, and every pair of
// bottles over three colours.
TEST(PourRuleTest, SolversFastPathAgreesOnEveryPackBoard) {
  solver::DealRandom random(25);
  for (int number = 1; number <= 999; ++number) {
    Board model;
    const solver::Bottles start = PackLevel(number);
    ASSERT_FALSE(start.empty()) << "Lv_" << number;
    model.Resize(static_cast<int>(start.size()));
    model.Load(start);
    for (int pour = 0; pour < 40; ++pour) {
      const std::string where = "Lv_" + std::to_string(number) + " after " + std::to_string(pour) + " pours";
      ExpectSolverAgrees(model.ShownSlots(), where);
      if (testing::Test::HasFatalFailure()) return;
      const std::vector<board::GameAction> moves = model.LegalMoves();
      if (moves.empty()) break;
      const board::GameAction move = moves[static_cast<std::size_t>(random.Below(static_cast<int>(moves.size())))];
      solver::Bottles applied = model.ShownSlots();
      const int units = model.UnitsCanPour(move.BottlePour, move.BottlePoured);
      ASSERT_TRUE(solver::Solver::Apply(applied, {move.BottlePour, move.BottlePoured, units})) << where;
      const int flow = model.StartPour(move.BottlePour, move.BottlePoured, units);
      model.flows().End(flow);
      model.Give(move.BottlePour, units);
      ASSERT_EQ(applied, model.ShownSlots()) << where;
    }
  }
  std::vector<Slots> all;
  for (int size = 0; size <= 4; ++size) {
    int combos = 1;
    for (int i = 0; i < size; ++i) combos *= 3;
    for (int code = 0; code < combos; ++code) {
      Slots s = E;
      for (int i = 0, c = code; i < size; ++i, c /= 3) s[static_cast<std::size_t>(i)] = c % 3 * 4;
      all.push_back(s);
    }
  }
  ExpectSolverAgrees(all, "three colours");
}

// A board of `bottles` slots with these units shown.
Board Laid(const std::vector<Slots>& shown, int slots = 6) {
  Board model;
  model.Resize(slots);
  model.Load(shown);
  return model;
}

// A pour's data steps without its drawing: the units in at once, out of the source at the end.
void PourAtOnce(Board& model, int from, int to) {
  const int units = model.UnitsCanPour(from, to);
  model.Record(from, to);
  model.flows().End(model.StartPour(from, to, units));
  model.Give(from, units);
}

TEST(BoardTest, UndoTakesBackOneUnitOfTheLastPourByIndex) {
  Board model = Laid({{1, 2, 2, 2}, E, {1, -1, -1, -1}});
  PourAtOnce(model, 0, 1);
  PourAtOnce(model, 2, 0);
  EXPECT_EQ(model.Actions(), (std::vector<board::GameAction>{{0, 1}, {2, 0}}));
  EXPECT_EQ(model.PoursMade(), 2);

  ASSERT_TRUE(model.Undo());
  EXPECT_EQ(model.At(0).slots(), (Slots{1, -1, -1, -1}));
  EXPECT_EQ(model.At(2).slots(), (Slots{1, -1, -1, -1}));
  ASSERT_TRUE(model.Undo());
  EXPECT_EQ(model.At(0).slots(), (Slots{1, 2, -1, -1})) << "one unit of the three comes back";
  EXPECT_EQ(model.At(1).slots(), (Slots{2, 2, -1, -1}));
  EXPECT_TRUE(model.Actions().empty());
  EXPECT_FALSE(model.Undo());
  EXPECT_EQ(model.PoursMade(), 2) << "undone pours still count";

  // A record whose unit has nowhere to go is dropped, nothing moved.
  model.Record(0, 1);
  model.Set(0, Units({1, 1, 1, 1}));
  EXPECT_FALSE(model.Undo());
  EXPECT_TRUE(model.Actions().empty());
  EXPECT_EQ(model.At(1).slots(), (Slots{2, 2, -1, -1}));
}

TEST(BoardTest, ExtraBottleWinAndLegalMoves) {
  Board model = Laid({{1, 1, 1, 1}, {2, 2, 2, -1}, {2, -1, -1, -1}}, 4);
  EXPECT_TRUE(model.IsLegal(2, 1));
  EXPECT_FALSE(model.IsLegal(0, 3)) << "a complete bottle does not pour";
  EXPECT_FALSE(model.IsLegal(1, 3)) << "nor into a hidden one";
  EXPECT_EQ(model.LegalMoves(), (std::vector<board::GameAction>{{1, 2}, {2, 1}}));
  EXPECT_FALSE(model.IsWon(2));

  const int adopted = model.Adopt();
  EXPECT_TRUE(model.CanAddExtraBottle());
  EXPECT_EQ(model.AddExtraBottle(), 3);
  EXPECT_TRUE(model.IsShown(3) && model.At(3).IsEmpty() && model.ExtraBottleAdded());
  EXPECT_TRUE(model.IsLegal(1, 3));
  EXPECT_FALSE(model.CanAddExtraBottle());
  EXPECT_EQ(model.AddExtraBottle(), -1) << "the adopted slot " << adopted << " is not the board's";

  PourAtOnce(model, 2, 1);
  EXPECT_TRUE(model.IsWon(2));
  model.Show(1, false);
  EXPECT_FALSE(model.IsWon(2)) << "only shown bottles count";

  model.Load({{4, 4, 4, -1}});
  EXPECT_FALSE(model.ExtraBottleAdded());
  EXPECT_FALSE(model.IsShown(3));
  EXPECT_TRUE(model.Actions().empty() && model.PoursMade() == 0 && model.flows().Empty());
}

// Each flow counts on its own: a source draws what has not left it, a target what has landed, and
// a bottle receiving and giving at once draws both.
TEST(BoardTest, DrawnVolumesFollowEveryFlowOnItsOwn) {
  Board model = Laid({{5, 5, -1, -1}, {6, 5, -1, -1}, {5, -1, -1, -1}, E});
  const int first = model.StartPour(0, 2, 2);
  const int second = model.StartPour(1, 2, 1);
  EXPECT_EQ(model.At(2).slots(), (Slots{5, 5, 5, 5}));
  EXPECT_FLOAT_EQ(model.DrawnVolume(2), 1);
  EXPECT_FLOAT_EQ(model.DrawnVolume(0), 2);

  model.flows().Advance(first, 1.5f, 1.0f);
  model.flows().Advance(second, 0.5f, 0.25f);
  EXPECT_FLOAT_EQ(model.DrawnVolume(0), 0.5f);
  EXPECT_FLOAT_EQ(model.DrawnVolume(1), 1.5f);
  EXPECT_FLOAT_EQ(model.DrawnVolume(2), 2.25f);
  EXPECT_FLOAT_EQ(model.DrawnInSlot(2, 1), 1);
  EXPECT_FLOAT_EQ(model.DrawnInSlot(2, 2), 0.25f);
  EXPECT_FLOAT_EQ(model.flows().InAir(), 0.75f);

  // Progress never goes back, never passes what the flow carries, and lands no more than left.
  model.flows().Advance(first, 1.0f, 1.8f);
  EXPECT_FLOAT_EQ(model.flows().Find(first)->left, 1.5f);
  EXPECT_FLOAT_EQ(model.flows().Find(first)->landed, 1.5f);
  model.flows().Advance(first, 9, 9);
  EXPECT_FLOAT_EQ(model.flows().Find(first)->landed, 2);

  // Bottle 2 pours on while the second flow still fills it.
  const int onward = model.StartPour(2, 3, 4);
  model.flows().Advance(onward, 1, 0.5f);
  EXPECT_FLOAT_EQ(model.DrawnVolume(2), 4 - 0.75f - 1);
  model.flows().End(first);
  model.Give(0, 2);
  EXPECT_FLOAT_EQ(model.DrawnVolume(0), 0);
  EXPECT_FLOAT_EQ(model.DrawnVolume(2), 4 - 0.75f - 1);

  // Loading a bottle draws it as it now stands; its flows end, the others run on.
  model.Set(3, Units(E));
  EXPECT_EQ(model.flows().Find(onward), nullptr);
  EXPECT_NE(model.flows().Find(second), nullptr);
  EXPECT_FLOAT_EQ(model.DrawnVolume(2), 4 - 0.75f);
  model.flows().End(12345);
  EXPECT_EQ(model.StartPour(1, 2, 1), board::Flows::NONE) << "a full target takes nothing";
}

// A source tipped past what it holds below its lip spills the rest into its pour's stream, never
// more than the pour carries; the board's units stay where they were counted.
TEST(BoardTest, OverflowRunsIntoThePoursOfTheTippedBottle) {
  Board model = Laid({{5, 5, 5, 5}, E, {6, -1, -1, -1}});
  const int pour = model.StartPour(0, 1, 2);
  EXPECT_FLOAT_EQ(model.Overflow(0, 4.5f), 4) << "room below the lip: nothing spills";
  EXPECT_FLOAT_EQ(model.Overflow(0, 3.6f), 3.6f);
  EXPECT_NEAR(model.flows().Find(pour)->left, 0.4f, 1e-6f);
  EXPECT_NEAR(model.DrawnVolume(0) + model.DrawnVolume(1) + model.flows().InAir(), 4, 1e-6f);
  EXPECT_FLOAT_EQ(model.Overflow(0, 3.9f), 3.6f) << "what has left does not come back";
  EXPECT_FLOAT_EQ(model.Overflow(0, 0.5f), 2) << "no more than the two units poured";
  EXPECT_FLOAT_EQ(model.Overflow(2, 0), 1) << "a bottle with no pour out keeps its liquid";
  EXPECT_FLOAT_EQ(model.Overflow(9, 0), 0);
}

}  // namespace
