/*
 * Turns a board into a short text code and back. Write packs the bottles and then their count into
 * one large number, spells it in base 32, puts the version in front and a check digit at the end.
 * Read undoes the steps in reverse, so what was packed last comes off first, and each stage that
 * fails names its own problem. Open adds a solver run on top of Read and passes on only boards
 * proved winnable.
 */
#include "game/boardcode/BoardCode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "solver/Solver.h"

namespace {

// A character's position is its digit value, so reordering would change what existing codes mean.
// I, L, O and U are left out; DigitOf maps the first three to digits and refuses U.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kBase = 32;
// A bottle is one of the colour sequences of length 0 to 4: 1 + 12 + 144 + 1728 + 20736 of them.
constexpr std::uint32_t kBottleValues = 22621;

// A small unsigned number of any size, least significant 32-bit limb first.
class Big {
 public:
  // The product of two 32-bit values plus a 32-bit carry still fits in 64 bits. Adding 0 to an
  // empty number leaves it empty.
  void MulAdd(std::uint32_t factor, std::uint32_t add) {
    std::uint64_t carry = add;
    for (std::uint32_t& limb : _limbs) {
      const std::uint64_t v = static_cast<std::uint64_t>(limb) * factor + carry;
      limb = static_cast<std::uint32_t>(v);
      carry = v >> 32;
    }
    if (carry) _limbs.push_back(static_cast<std::uint32_t>(carry));
  }
  // Long division from the top limb down; the number becomes the quotient and the remainder is
  // returned. As the rest stays below the divisor, each partial quotient fits one limb. The top
  // zero limbs are then dropped because Zero() tests for an empty list.
  std::uint32_t DivMod(std::uint32_t divisor) {
    std::uint64_t rest = 0;
    for (auto it = _limbs.rbegin(); it != _limbs.rend(); ++it) {
      const std::uint64_t v = (rest << 32) | *it;
      *it = static_cast<std::uint32_t>(v / divisor);
      rest = v % divisor;
    }
    while (!_limbs.empty() && _limbs.back() == 0) _limbs.pop_back();
    return static_cast<std::uint32_t>(rest);
  }
  bool Zero() const { return _limbs.empty(); }

 private:
  std::vector<std::uint32_t> _limbs;
};

// Digits a payload of `bottles` bottles always takes: enough for the largest such payload.
std::size_t PayloadDigits(int bottles) {
  Big largest;
  // The largest payload has 22620 in every bottle's place, one less than the number of bottle
  // values, and the count at its highest.
  for (int i = 0; i < bottles; ++i) largest.MulAdd(kBottleValues, kBottleValues - 1);
  largest.MulAdd(BoardCode::MAX_BOTTLES, BoardCode::MAX_BOTTLES - 1);
  std::size_t digits = 0;
  while (!largest.Zero()) {
    largest.DivMod(kBase);
    ++digits;
  }
  return digits;
}

// Whether a code of `length` characters (version and check included) can hold some board.
bool CodeLength(std::size_t length) {
  // Worked out once, on the first call; the 2 added are the version and the check character.
  static const std::vector<std::size_t> lengths = [] {
    std::vector<std::size_t> out;
    for (int n = 1; n <= BoardCode::MAX_BOTTLES; ++n) out.push_back(PayloadDigits(n) + 2);
    return out;
  }();
  return std::find(lengths.begin(), lengths.end(), length) != lengths.end();
}

// Luhn's mod-N check over the digits: changes any one digit, and most swaps of neighbours.
int CheckDigit(const std::vector<int>& digits) {
  int sum = 0;
  // Doubling starts at the last digit, next to where the check will stand. For digits 1 and 20, 40
  // folds to 1 + 8 = 9, the sum is 10 and the check is 22.
  bool twice = true;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it, twice = !twice) {
    int addend = *it * (twice ? 2 : 1);
    sum += addend / kBase + addend % kBase;
  }
  return (kBase - sum % kBase) % kBase;
}

// The digit of a character, or -1; lower case reads as upper, O as 0, I and L as 1.
int DigitOf(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c == 'O') c = '0';
  if (c == 'I' || c == 'L') c = '1';
  const std::size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Numbers the sequences by length first, then by content with the bottom slot as the lowest digit.
// Colours 3 and 5 from the bottom skip the 1 + 12 shorter sequences, then add 5 * 12 + 3, which
// gives 76.
std::uint32_t BottleValue(const std::array<int, 4>& bottle) {
  std::uint32_t offset = 0, power = 1;
  int length = 0;
  while (length < BoardCode::SLOTS && bottle[static_cast<std::size_t>(length)] >= 0) ++length;
  for (int l = 0; l < length; ++l, power *= BoardCode::COLOURS) offset += power;
  std::uint32_t index = 0;
  for (int s = length - 1; s >= 0; --s)
    index = index * BoardCode::COLOURS + static_cast<std::uint32_t>(bottle[static_cast<std::size_t>(s)]);
  return offset + index;
}

// The inverse of BottleValue: 76 loses 1 and then 12, which sets the length to 2, and the
// remaining 63 splits into 3 at the bottom and 5 above.
std::array<int, 4> BottleOf(std::uint32_t value) {
  std::array<int, 4> bottle = {-1, -1, -1, -1};
  int length = 0;
  std::uint32_t count = 1;
  while (value >= count) {
    value -= count;
    count *= BoardCode::COLOURS;
    ++length;
  }
  for (int s = 0; s < length; ++s) {
    bottle[static_cast<std::size_t>(s)] = static_cast<int>(value % BoardCode::COLOURS);
    value /= BoardCode::COLOURS;
  }
  return bottle;
}

// Bottles filled from the bottom, colours of the palette, each colour in exactly four units.
bool Playable(const std::vector<std::array<int, 4>>& bottles) {
  if (bottles.empty() || static_cast<int>(bottles.size()) > BoardCode::MAX_BOTTLES) return false;
  std::map<int, int> units;
  for (const auto& bottle : bottles) {
    bool gap = false;
    for (int id : bottle) {
      if (id < 0) {
        gap = true;
        continue;
      }
      // A unit above an empty slot means the bottle has a gap.
      if (gap || id >= BoardCode::COLOURS) return false;
      ++units[id];
    }
  }
  if (units.empty()) return false;
  return std::all_of(units.begin(), units.end(), [](const auto& entry) { return entry.second == BoardCode::SLOTS; });
}

LevelInfo LevelOf(std::vector<std::array<int, 4>> bottles) {
  LevelInfo level;
  level.NumBottle = static_cast<int>(bottles.size());
  std::map<int, int> colours;
  for (const auto& bottle : bottles) {
    // An empty bottom slot is enough to call the bottle blank, since bottles fill from the bottom.
    if (bottle[0] < 0) ++level.BlankBottle;
    for (int id : bottle)
      if (id >= 0) ++colours[id];
  }
  level.NumColor = static_cast<int>(colours.size());
  level.ColorsData = std::move(bottles);
  return level;
}

BoardCode::Result Refuse(BoardCode::Problem problem) { return {std::nullopt, problem}; }

}  // namespace

// Returns an empty string when the bottle count is out of range or a colour is beyond the palette.
// It does not test whether the board is playable; Read does that.
std::string BoardCode::Write(const LevelInfo& level) {
  const int count = std::min(level.NumBottle, static_cast<int>(level.ColorsData.size()));
  if (count < 1 || count > MAX_BOTTLES) return {};
  Big payload;
  for (int i = 0; i < count; ++i) {
    const auto& bottle = level.ColorsData[static_cast<std::size_t>(i)];
    for (int id : bottle)
      if (id >= COLOURS) return {};
    payload.MulAdd(kBottleValues, BottleValue(bottle));
  }
  // The count goes in last so that Read can take it off before it knows how many bottles follow.
  // Stored less one, it fits the range 0 to MAX_BOTTLES - 1.
  payload.MulAdd(MAX_BOTTLES, static_cast<std::uint32_t>(count - 1));
  std::vector<int> digits(PayloadDigits(count), 0);
  // Filled from the last digit back, with leading zeros kept, so the length depends on the bottle
  // count alone.
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) *it = static_cast<int>(payload.DivMod(kBase));
  digits.insert(digits.begin(), VERSION);
  // The version is already in place, so the check covers it too.
  digits.push_back(CheckDigit(digits));
  std::string code;
  for (int d : digits) code += kAlphabet[static_cast<std::size_t>(d)];
  return code;
}

BoardCode::Result BoardCode::Read(std::string_view text) {
  // Measured before trimming, so surrounding blanks count towards the limit.
  if (text.size() > MAX_TEXT) return Refuse(Problem::Malformed);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
    text.remove_suffix(1);
  std::vector<int> digits;
  for (char c : text) {
    const int d = DigitOf(c);
    if (d < 0) return Refuse(Problem::Malformed);
    digits.push_back(d);
  }
  // Also guarantees that there are digits for the back() and front() calls below.
  if (!CodeLength(digits.size())) return Refuse(Problem::Malformed);
  const int check = digits.back();
  digits.pop_back();
  // Tested ahead of the version, so a mistyped first character is reported as damage and not as a
  // newer code.
  if (CheckDigit(digits) != check) return Refuse(Problem::Damaged);
  if (digits.front() > VERSION) return Refuse(Problem::Newer);
  if (digits.front() != VERSION) return Refuse(Problem::Malformed);
  Big payload;
  for (std::size_t i = 1; i < digits.size(); ++i) payload.MulAdd(kBase, static_cast<std::uint32_t>(digits[i]));
  const int count = static_cast<int>(payload.DivMod(MAX_BOTTLES)) + 1;
  // The count inside the payload must agree with the length of the text.
  if (digits.size() - 1 != PayloadDigits(count)) return Refuse(Problem::Damaged);
  std::vector<std::array<int, 4>> bottles(static_cast<std::size_t>(count));
  for (auto it = bottles.rbegin(); it != bottles.rend(); ++it) *it = BottleOf(payload.DivMod(kBottleValues));
  // Anything left over means the number was too large for that many bottles.
  if (!payload.Zero()) return Refuse(Problem::Damaged);
  // BottleOf cannot produce a gap or an unknown colour, so what Playable can still refuse here is
  // a wrong number of units of a colour or a board with none at all.
  if (!Playable(bottles) || solver::Solver::IsSolved(bottles)) return Refuse(Problem::NotABoard);
  return {LevelOf(std::move(bottles)), Problem::None};
}

BoardCode::Result BoardCode::Open(std::string_view text) {
  Result read = Read(text);
  if (!read.level) return read;
  solver::Solver solver;
  solver::SolveOptions options;
  // Bounds the search; running out is reported as Unproven, apart from a board shown to have no
  // solution.
  options.maxStates = MAX_PROOF_STATES;
  switch (solver.Solve(read.level->ColorsData, options).verdict) {
    case solver::Verdict::Solved: return read;
    case solver::Verdict::Unsolvable: return Refuse(Problem::Unwinnable);
    case solver::Verdict::GaveUp: return Refuse(Problem::Unproven);
    case solver::Verdict::Invalid: break;
  }
  return Refuse(Problem::NotABoard);
}

const char* BoardCode::ProblemKey(Problem problem) {
  switch (problem) {
    case Problem::None: return "";
    case Problem::Malformed: return "code.malformed";
    case Problem::Damaged: return "code.damaged";
    case Problem::Newer: return "code.version";
    case Problem::NotABoard: return "code.invalid";
    case Problem::Unwinnable: return "code.unsolvable";
    case Problem::Unproven: return "code.unproven";
  }
  // Reached only by a value outside the enumeration.
  return "code.malformed";
}
