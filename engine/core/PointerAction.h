// What a finger (or the mouse's left button) did: the one vocabulary of pointer input, from the
// desktop window and the browser to the event system and the automation driver.
#pragma once

namespace engine {

// Cancel ends a press without a release (a lost focus, a gesture taken by the system).
enum class PointerAction { Down, Move, Up, Cancel };

}  // namespace engine
