/*
 * Bottles are indexes into two parallel vectors, units and shown flags, which always grow and
 * reset together. The rules read the units alone, while the flows are a layer that only the drawn
 * volumes subtract. Between StartPour and the source's Give, the poured units are counted in both
 * bottles, and the flow is what keeps them from being drawn twice. Recording a pour is a separate
 * call.
 */
#include "game/board/Board.h"

#include <algorithm>

namespace board {

// Slots added by Adopt go too, because the vectors are cut back to the board's own count; a
// negative count becomes 0.
void Board::Resize(int slots) {
  _ownSlots = std::max(slots, 0);
  _units.assign(static_cast<std::size_t>(_ownSlots), Units{});
  _shown.assign(static_cast<std::size_t>(_ownSlots), false);
  _flows.Clear();
}

int Board::Adopt() {
  _units.emplace_back();
  _shown.push_back(false);
  return SlotCount() - 1;
}

// Runs over every slot, adopted ones included. With 5 slots and 3 bottles, slots 0 to 2 are shown
// and 3 and 4 are emptied and hidden; bottles beyond the last slot are ignored.
void Board::Load(const std::vector<Slots>& bottles) {
  for (int i = 0; i < SlotCount(); ++i) {
    const bool loaded = i < static_cast<int>(bottles.size());
    _units[static_cast<std::size_t>(i)] = loaded ? Units(bottles[static_cast<std::size_t>(i)]) : Units{};
    _shown[static_cast<std::size_t>(i)] = loaded;
  }
  _actions.clear();
  _poursMade = 0;
  _extraAdded = false;
  _flows.Clear();
}

void Board::Set(int bottle, const Units& units) {
  if (!Has(bottle)) return;
  _units[static_cast<std::size_t>(bottle)] = units;
  // A flow left open would go on being subtracted from the new units in DrawnVolume.
  _flows.EndAllOf(bottle);
}

void Board::Show(int bottle, bool shown) {
  if (Has(bottle)) _shown[static_cast<std::size_t>(bottle)] = shown;
}

std::vector<Slots> Board::ShownSlots() const {
  std::vector<Slots> out;
  for (int i = 0; i < SlotCount(); ++i)
    if (IsShown(i)) out.push_back(At(i).slots());
  return out;
}

std::vector<int> Board::ShownIndexes() const {
  std::vector<int> out;
  for (int i = 0; i < SlotCount(); ++i)
    if (IsShown(i)) out.push_back(i);
  return out;
}

int Board::UnitsCanPour(int from, int to) const {
  if (from == to || !Has(from) || !Has(to)) return 0;
  return PourRule::UnitsCanPour(At(from), At(to));
}

bool Board::IsLegal(int from, int to) const {
  // IsShown also checks the index, so it must come before At. The completeness test is needed
  // because the pour rule alone would let a full single-colour bottle move into an empty one.
  return IsShown(from) && IsShown(to) && !At(from).IsComplete() && UnitsCanPour(from, to) > 0;
}

std::vector<GameAction> Board::LegalMoves() const {
  std::vector<GameAction> moves;
  for (int from = 0; from < SlotCount(); ++from)
    for (int to = 0; to < SlotCount(); ++to)
      if (IsLegal(from, to)) moves.push_back({from, to});
  return moves;
}

int Board::CompleteShown() const {
  int complete = 0;
  for (int i = 0; i < SlotCount(); ++i)
    if (IsShown(i) && At(i).IsComplete()) ++complete;
  return complete;
}

int Board::StartPour(int from, int to, int units) {
  if (from == to || !Has(from) || !Has(to) || units <= 0) return Flows::NONE;
  const int colour = At(from).Top();
  // The flow carries what fitted, not what was asked: 2 units offered to a bottle holding 3 open a
  // flow of 1.
  const int moved = _units[static_cast<std::size_t>(to)].Receive(colour, units);
  if (moved == 0) return Flows::NONE;
  return _flows.Start(from, to, colour, moved);
}

int Board::Receive(int bottle, int colour, int count) {
  return Has(bottle) ? _units[static_cast<std::size_t>(bottle)].Receive(colour, count) : 0;
}

int Board::Give(int bottle, int count) {
  return Has(bottle) ? _units[static_cast<std::size_t>(bottle)].Give(count) : 0;
}

void Board::Record(int from, int to) {
  _actions.push_back({from, to});
  ++_poursMade;
}

bool Board::Undo() {
  if (_actions.empty()) return false;
  const GameAction last = _actions.back();
  _actions.pop_back();
  if (!Has(last.BottlePour) || !Has(last.BottlePoured)) return false;
  Units& source = _units[static_cast<std::size_t>(last.BottlePour)];
  Units& target = _units[static_cast<std::size_t>(last.BottlePoured)];
  if (source.Free() == 0 || target.IsEmpty()) return false;
  // The source must receive first, since the target's top colour is read here and Give would
  // remove it.
  source.Receive(target.Top(), 1);
  target.Give(1);
  _flows.EndAllOf(last.BottlePour);
  _flows.EndAllOf(last.BottlePoured);
  return true;
}

bool Board::CanAddExtraBottle() const {
  for (int i = 0; i < _ownSlots; ++i)
    if (!IsShown(i)) return true;
  return false;
}

int Board::AddExtraBottle() {
  for (int i = 0; i < _ownSlots; ++i) {
    if (IsShown(i)) continue;
    // Hiding a slot does not empty it, so old units and flows are cleared before it is shown.
    Set(i, Units{});
    Show(i, true);
    _extraAdded = true;
    return i;
  }
  return -1;
}

// A source of 4 units with 1.5 gone draws 2.5. A target that now counts 3, of which 2 are arriving
// and 0.5 has landed, draws 1.5.
float Board::DrawnVolume(int bottle) const {
  if (!Has(bottle)) return 0;
  const float units = static_cast<float>(At(bottle).Size());
  return std::clamp(units - _flows.Undrawn(bottle), 0.0f, units);
}

float Board::DrawnInSlot(int bottle, int slot) const {
  // A volume of 2.5 gives 1, 1, 0.5 and 0 for slots 0 to 3.
  return std::clamp(DrawnVolume(bottle) - static_cast<float>(slot), 0.0f, 1.0f);
}

float Board::Overflow(int bottle, float capacity) {
  if (!Has(bottle)) return 0;
  // Drawing 3.5 with a capacity of 3 spills 0.5. With too little left in the flows to take the
  // excess, the returned volume stays above the capacity.
  const float excess = DrawnVolume(bottle) - std::max(capacity, 0.0f);
  if (excess > 0) _flows.Spill(bottle, excess);
  return DrawnVolume(bottle);
}

}  // namespace board
