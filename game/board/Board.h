// The puzzle's state and rules for one board: every bottle slot's units and whether it is shown,
// the pour rule between them, the legal moves, the undo record by index, the extra bottle, the win,
// and the pours in flight with the volume each bottle draws. Views read it; nothing here draws.
//
// The drawing's side, for whoever animates pours: StartPour puts the units into the target at
// once and opens a flow; the animation advances the flow (flows().Advance(id, left, landed): the
// units off the source's lip, the units landed in the target) and ends it (flows().End) when the
// source gives its units up (Give). DrawnVolume(bottle) is what a bottle shows meanwhile,
// DrawnInSlot what each of its bands shows, flows().Find(id) one pour's progress and
// flows().InAir() what is between the lips and the surfaces. A source tipped past what it holds
// below its lip spills the rest into its stream (Overflow).
#pragma once

#include <vector>

#include "game/board/Flows.h"
#include "game/board/GameAction.h"
#include "game/board/PourRule.h"
#include "game/board/Units.h"

namespace board {

class Board {
 public:
  // The bottle slots of the board (all hidden and empty); slots added later (Adopt) stay outside
  // the board's own, so the extra bottle never lands on one.
  void Resize(int slots);
  // One more slot for a bottle that is not one of the board's own; returns its index.
  int Adopt();
  int SlotCount() const { return static_cast<int>(_units.size()); }
  bool Has(int bottle) const { return bottle >= 0 && bottle < SlotCount(); }

  // A new layout: the first bottles shown with these units, every other slot hidden and empty;
  // the undo record, the extra bottle, the pour count and every flow start again.
  void Load(const std::vector<Slots>& bottles);
  // Loads one bottle's units; whatever flowed into or out of it is drawn as it now stands.
  void Set(int bottle, const Units& units);
  void Show(int bottle, bool shown);

  const Units& At(int bottle) const { return _units[static_cast<std::size_t>(bottle)]; }
  bool IsShown(int bottle) const { return Has(bottle) && _shown[static_cast<std::size_t>(bottle)]; }
  // The shown bottles' units, in board order, and their indexes.
  std::vector<Slots> ShownSlots() const;
  std::vector<int> ShownIndexes() const;

  // The pour rule between two slots; 0 for the same slot or an index off the board.
  int UnitsCanPour(int from, int to) const;
  // A pour a player may make: both shown, the source not complete, the rule allowing some units.
  bool IsLegal(int from, int to) const;
  std::vector<GameAction> LegalMoves() const;
  int CompleteShown() const;
  // As many shown bottles complete as the level has colours.
  bool IsWon(int colours) const { return CompleteShown() == colours; }

  // The data step of a pour's start: `units` of the source's top colour go into the target at
  // once, and a flow opens for the drawing; the source keeps its own until it gives them up (Give).
  // Returns the flow's id (Flows::NONE when nothing could go in).
  int StartPour(int from, int to, int units);
  // Units put on top of a bottle, or taken off its top, outside any pour; how many moved.
  int Receive(int bottle, int colour, int count);
  int Give(int bottle, int count);
  // Appends a pour to the undo record and counts it.
  void Record(int from, int to);
  const std::vector<GameAction>& Actions() const { return _actions; }
  // Pours made since the layout, undone ones included.
  int PoursMade() const { return _poursMade; }
  // Takes one unit of the last recorded pour back from its target to its source and drops the
  // record; false (and nothing moved) when there is none, or the source is full or the target empty.
  bool Undo();

  // Shows the first hidden slot of the board's own as an empty bottle; its index, or -1 when
  // every slot is shown. (The play screen offers it once a layout.)
  int AddExtraBottle();
  // Whether an extra bottle was added since the layout, and whether there is room for one.
  bool ExtraBottleAdded() const { return _extraAdded; }
  bool CanAddExtraBottle() const;

  Flows& flows() { return _flows; }
  const Flows& flows() const { return _flows; }
  // What `bottle` is drawn holding: its units, less what has left it for a target and what is
  // still on its way into it (0..4).
  float DrawnVolume(int bottle) const;
  // Of that, what band `slot` shows (0..1), the bands filled from the bottom.
  float DrawnInSlot(int bottle, int slot) const;
  // A pouring bottle tipped so far that it holds only `capacity` units below its lip: what it
  // draws above that has run over the lip, so its pours' flows count it as left (never more than
  // they carry). Returns what it draws after.
  float Overflow(int bottle, float capacity);

 private:
  std::vector<Units> _units;
  std::vector<bool> _shown;
  int _ownSlots = 0;
  std::vector<GameAction> _actions;
  int _poursMade = 0;
  bool _extraAdded = false;
  Flows _flows;
};

}  // namespace board
