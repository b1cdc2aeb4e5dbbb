// A board written as a short code a player can send: a version character, the units of every
// bottle packed into one number written in 32 characters that cannot be mistaken for one another
// (no I, L, O or U; read without regard to case, O read as 0 and I or L as 1), and a check
// character that catches any one character changed and most neighbours swapped. Reading is strict
// and bounded: anything but a well-formed code of a board the game can lay out is refused with the
// reason, and Open also proves the board winnable without the extra bottle.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/levels/LevelInfo.h"

class BoardCode {
 public:
  static constexpr int VERSION = 1;
  // Longer texts are refused before they are read (a code of fifteen full bottles has 47).
  static constexpr std::size_t MAX_TEXT = 64;
  static constexpr int MAX_BOTTLES = 15, COLOURS = 12, SLOTS = 4;
  // States the proof may store before it gives up on a board (well under a second of search).
  static constexpr std::size_t MAX_PROOF_STATES = 400'000;

  enum class Problem { None, Malformed, Damaged, Newer, NotABoard, Unwinnable, Unproven };
  struct Result {
    std::optional<LevelInfo> level;
    Problem problem = Problem::None;
  };

  // The code of a board; empty for a board no code can hold (more bottles or colours than the game has).
  static std::string Write(const LevelInfo& level);
  // The board of a code, checked for form, check character, version and contents.
  static Result Read(std::string_view text);
  // Read, then the proof that the board can be won without the extra bottle.
  static Result Open(std::string_view text);
  // The key of the language tables' sentence that tells the player what is wrong ("code.damaged", …).
  static const char* ProblemKey(Problem problem);
};
