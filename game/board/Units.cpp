/*
 * No length is stored: the first empty slot defines the size, so units above a gap would go
 * unseen.
 */
#include "game/board/Units.h"

namespace board {

int Units::Size() const {
  for (int i = 0; i < SLOTS; ++i)
    if (_slots[static_cast<std::size_t>(i)] == EMPTY) return i;
  return SLOTS;
}

int Units::Top() const {
  const int size = Size();
  return size == 0 ? EMPTY : _slots[static_cast<std::size_t>(size - 1)];
}

int Units::TopRun() const {
  const int size = Size();
  int run = 0;
  while (run < size && _slots[static_cast<std::size_t>(size - 1 - run)] == Top()) ++run;
  return run;
}

// Each slot must equal the one above, so three neighbour checks prove all four alike.
bool Units::IsComplete() const {
  for (int i = 0; i + 1 < SLOTS; ++i) {
    const int lower = _slots[static_cast<std::size_t>(i)];
    if (lower == EMPTY || lower != _slots[static_cast<std::size_t>(i + 1)]) return false;
  }
  return true;
}

// Asking for 3 on a bottle of 2 moves 2; a count of 0 or less moves none.
int Units::Receive(int colour, int count) {
  int moved = 0;
  for (int size = Size(); moved < count && size < SLOTS; ++moved, ++size)
    _slots[static_cast<std::size_t>(size)] = colour;
  return moved;
}

// Clears from the top down, so no gap can form.
int Units::Give(int count) {
  int moved = 0;
  for (int size = Size(); moved < count && size > 0; ++moved, --size)
    _slots[static_cast<std::size_t>(size - 1)] = EMPTY;
  return moved;
}

}  // namespace board
