/*
 * Independent helpers that keep no state between calls: angles and vectors, curve length,
 * countdown texts, conversion between UTF-8 and UTF-16 bytes, and the reading of a friends reply.
 * GetBytes and GetString are a pair: both must agree on how a byte that is not valid UTF-8 is
 * carried. Several functions answer empty input with 0, which a caller cannot tell from a computed
 * 0.
 */
#include "game/util/Utilss.h"

#include <climits>
#include <cmath>

#include "engine/ui/Text.h"
#include "game/util/FormatUtil.h"

using engine::Vector2;
using engine::Vector3;

namespace {

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A zero length gives the zero vector instead of a division by zero; its dot products are 0, so a
// collapsed leg counts as not straight.
Vector3 Unit(Vector3 v, float length) { return length > 0 ? v / length : Vector3::zero(); }

// Halving deeper than this stops and takes the control polygon, which bounds the work a huge
// or degenerate curve can cause.
constexpr int kMaxBezierDepth = 16;

// Measures a cubic curve by recursion: where the control polygon is nearly straight or short, its
// length stands for the curve's; otherwise the curve is halved and both parts are measured.
float BezierLength(Vector3 b0, Vector3 b1, Vector3 b2, Vector3 b3, int depth) {
  float l1 = Vector3::Distance(b0, b1), l2 = Vector3::Distance(b2, b1), l3 = Vector3::Distance(b3, b2);
  Vector3 u1 = Unit(b0 - b1, l1), u2 = Unit(b2 - b1, l2), u3 = Unit(b3 - b2, l3);
  float straightness = std::fabs(Dot(u1, u2)) + std::fabs(Dot(u2, u3));
  float total = l1 + l2 + l3;
  // straightness reaches 2 when all three legs lie along one line. The length limit loosens with
  // the bend: 16 units for a straight polygon, 32 for one with two right angles.
  if (straightness > 1.98f || total < (4 - straightness) * 8 || depth >= kMaxBezierDepth) return total;
  // Repeated midpoints split the curve at its middle parameter. Both halves meet in mid, so their
  // lengths add up to the whole.
  Vector3 m01 = (b0 + b1) / 2, m12 = (b1 + b2) / 2, m23 = (b2 + b3) / 2;
  Vector3 q0 = (m01 + m12) / 2, q1 = (m12 + m23) / 2, mid = (q0 + q1) / 2;
  return BezierLength(b0, m01, q0, mid, depth + 1) + BezierLength(mid, q1, m23, b3, depth + 1);
}

// Whole seconds of a double, truncated toward zero; negative and NaN read as 0, huge as INT_MAX.
int WholeSeconds(double seconds) {
  // Written as a negated test because a comparison with NaN is false, which sends NaN here too.
  if (!(seconds > 0)) return 0;
  if (seconds >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(seconds);
}

std::string AtLeastTwoDigits(int value) {
  std::string digits = std::to_string(value);
  if (value >= 0 && value < 10) digits.insert(digits.begin(), '0');
  return digits;
}

// Splits a count into units, each less what the larger units hold: 90061 gives 1 day, 25 - 24 = 1
// hour, 1501 - 1500 = 1 minute and 1 second. The day part appears from 86400 on.
struct CoolDown {
  int s, days, hours, minutes, seconds;
  explicit CoolDown(double total) : s(WholeSeconds(total)) {
    days = s / 86400;
    hours = s / 3600 - days * 24;
    minutes = s / 60 - (s / 3600) * 60;
    seconds = s % 60;
  }
  std::string DayPart(const char* separator) const {
    return s > 86399 ? std::to_string(days) + separator : std::string();
  }
};

// Low byte first, the order GetString reads: 0x20AC is stored as AC 20.
void AppendUnit(std::vector<std::uint8_t>& out, std::uint32_t unit) {
  out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
  out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

// Decodes one UTF-8 sequence at text[i], strictly (no overlong forms, surrogates or values
// past U+10FFFF). Returns its length, or 0 when the byte at i does not start a valid sequence.
int DecodeUtf8(std::string_view text, std::size_t i, std::uint32_t& code) {
  auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  std::uint8_t lead = byte(i);
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  // A lead from 0x80 to 0xBF is a continuation byte and gets length 0. The size test below must
  // come before the loop reads ahead.
  int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || i + static_cast<std::size_t>(length) > text.size()) return 0;
  // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
  // 0x07 for four.
  code = lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    std::uint8_t next = byte(i + static_cast<std::size_t>(k));
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // Indexed by length: the smallest code that needs that many bytes. C0 80 decodes to 0, below
  // 0x80, and is refused as overlong.
  static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// Writes the shortest form, six bits per continuation byte: 0x20AC becomes E2 82 AC. Surrogates
// are not checked here, so the caller must replace them first.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

constexpr std::uint32_t kReplacement = 0xFFFD;

// True when brackets outside strings nest deeper than `limit`.
bool JsonNestedDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Skips the escaped character, so that an escaped quote does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Depth equal to the limit still passes: with limit 1, "[" is accepted and "[[" is not.
      if (++depth > limit) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // Stray closing brackets cannot push the depth below 0 and so hide later nesting.
      --depth;
    }
  }
  return false;
}

// Moves the elements of value["data"] into `out` when value is an object holding a "data" list.
void TakeDataList(nlohmann::ordered_json& value, std::vector<nlohmann::ordered_json>& out) {
  if (!value.is_object()) return;
  auto data = value.find("data");
  if (data == value.end() || !data->is_array()) return;
  for (auto& element : *data) out.push_back(std::move(element));
}

}  // namespace

// Truncates toward zero, so 2 of 3 gives 66. A zero total gives 0, and results beyond the int
// range are limited before the cast, which would be undefined for them.
int Utilss::GetPercentageRemaining(int num1, int num2) {
  if (num2 == 0) return 0;
  float percent = static_cast<float>(num1) / static_cast<float>(num2) * 100.0f;
  if (percent >= 2147483648.0f) return INT_MAX;
  if (percent <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(percent);
}

float Utilss::SinDeg(float deg) { return std::sin(deg * DEG_TO_RAD); }
float Utilss::CosDeg(float deg) { return std::cos(deg * DEG_TO_RAD); }
// The tolerance is absolute: from 128 up, neighbouring floats lie further apart than this, so only
// equal values pass.
bool Utilss::RoughlyEqual(float a, float b) { return std::fabs(a - b) <= 0.00001f; }

// Unsigned angle from 0 to 180 degrees, 0 when either vector has almost no length. The clamp is
// needed because rounding can push the cosine just past 1, where acos gives NaN.
float Utilss::AngleBetweenVectorsNegative(Vector2 p, Vector2 q) {
  float d = std::sqrt((p.x * p.x + p.y * p.y) * (q.x * q.x + q.y * q.y));
  if (d < 1e-15f) return 0;
  float cosine = engine::Mathf::Clamp((p.x * q.x + p.y * q.y) / d, -1.0f, 1.0f);
  return std::acos(cosine) * RAD_TO_DEG;
}

// Clockwise angle from p to q with y pointing up: from (1, 0) to (0, -1) it is 90, and to (0, 1)
// the cross product is positive, so it is 360 - 90 = 270.
float Utilss::AngleBetweenVectors(Vector2 p, Vector2 q) {
  float angle = AngleBetweenVectorsNegative(p, q);
  return p.x * q.y - p.y * q.x > 0 ? 360 - angle : angle;
}

// Needs a non-zero a. Two roots come with the added square root first: 1, -3, 2 gives {2, 1}.
// Without a real root the result is the single value 90, so its size alone does not tell it from a
// double root.
std::vector<double> Utilss::SolveQuadratic(double a, double b, double c) {
  double disc = b * b - 4 * a * c;
  if (disc > 0) return {(std::sqrt(disc) - b) / (2 * a), (-b - std::sqrt(disc)) / (2 * a)};
  if (disc < 0) return {90};
  return {-b / (2 * a)};
}

// Sign of the cross product in x and y; z is ignored and a point exactly on the line gives false.
bool Utilss::isLeft(Vector3 a, Vector3 b, Vector3 c) {
  return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) > 0;
}

// Turns clockwise about z for a positive angle in degrees: (1, 0) by 90 becomes (0, -1). z is
// kept.
Vector3 Utilss::RotateVector(Vector3 v, float angle) {
  float r = angle * DEG_TO_RAD;
  float cosine = std::cos(r), sine = std::sin(r);
  return {v.x * cosine + v.y * sine, -v.x * sine + v.y * cosine, v.z};
}

float Utilss::GetMax(const std::vector<float>& values) {
  if (values.empty()) return 0;
  // Starting from the first element, not from 0, keeps the result right for lists of negative
  // values only.
  float best = values[0];
  for (float v : values)
    if (v > best) best = v;
  return best;
}

float Utilss::GetMin(const std::vector<float>& values) {
  if (values.empty()) return 0;
  float best = values[0];
  for (float v : values)
    if (v < best) best = v;
  return best;
}

float Utilss::CountLength(const std::vector<Vector3>& points) {
  float total = 0;
  for (std::size_t i = 1; i < points.size(); ++i) total += Vector3::Distance(points[i - 1], points[i]);
  return total;
}

engine::Color Utilss::GetColor(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }

float Utilss::bezLength3(const std::vector<Vector3>& b) {
  if (b.size() < 4) return 0;
  // NaN would fail both length tests in BezierLength and drive every branch to the full depth, so
  // such points are answered here. Points after the fourth are ignored.
  for (std::size_t i = 0; i < 4; ++i)
    if (!std::isfinite(b[i].x) || !std::isfinite(b[i].y) || !std::isfinite(b[i].z)) return NAN;
  return BezierLength(b[0], b[1], b[2], b[3], 0);
}

// Counts the digits after the first, whatever they are: 1000 and 1234 both give 3. Anything below
// 10, negatives included, gives 0.
int Utilss::GetTotalZero(int number) {
  int zeros = 0;
  for (; number >= 10; number /= 10) ++zeros;
  return zeros;
}

Vector3 Utilss::ClampCamera(Vector3 pos, Vector3 camera) {
  float x = pos.x;
  if (x < camera.x - 5) x = camera.x - 5;
  if (x > camera.x + 5) x = camera.x + 5;
  // Only the upper side of y is limited; x is held within 5 on both sides.
  float y = pos.y > camera.y + 9 ? camera.y + 9 : pos.y;
  return {x, y, pos.z};
}

// Drops the first and last byte without looking at them, as for a quoted text; anything shorter
// than two bytes gives an empty string.
std::string Utilss::TrimString(const std::string& s) {
  if (s.size() < 2) return {};
  return s.substr(1, s.size() - 2);
}

std::string Utilss::GetTimeStringFromSecond(double time) {
  return FormatUtil::PlainDecimal(time / 60) + ":" + FormatUtil::PlainDecimal(std::fmod(time, 60.0));
}

// 90061 reads "1D:01H:01M:01S"; below one day the text starts with the hours, so 59 reads
// "00H:00M:59S".
std::string Utilss::GetTextCoolDown(double secondTotal) {
  CoolDown c(secondTotal);
  return c.DayPart("D:") + AtLeastTwoDigits(c.hours) + "H:" + AtLeastTwoDigits(c.minutes) +
         "M:" + AtLeastTwoDigits(c.seconds) + "S";
}

// The same split without unit letters: 90061 reads "1:01:01:01".
std::string Utilss::GetTextCoolDown2(double secondTotal) {
  CoolDown c(secondTotal);
  return c.DayPart(":") + AtLeastTwoDigits(c.hours) + ":" + AtLeastTwoDigits(c.minutes) + ":" +
         AtLeastTwoDigits(c.seconds);
}

// Gives the UTF-16 code units of the text as bytes, with no byte order mark.
std::vector<std::uint8_t> Utilss::GetBytes(std::string_view text) {
  std::vector<std::uint8_t> out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t code = 0;
    int length = DecodeUtf8(text, i, code);
    if (length == 0) {
      // An undecodable byte travels as a lone low surrogate, 0xFF as 0xDCFF, which GetString turns
      // back into that byte. Only this one byte is skipped, so decoding resumes at the next.
      AppendUnit(out, 0xDC00 | static_cast<std::uint8_t>(text[i]));
      ++i;
      continue;
    }
    if (code >= 0x10000) {
      // Codes past 16 bits become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, split into
      // 0xD83D and 0xDE00.
      code -= 0x10000;
      AppendUnit(out, 0xD800 | (code >> 10));
      AppendUnit(out, 0xDC00 | (code & 0x3FF));
    } else {
      AppendUnit(out, code);
    }
    i += static_cast<std::size_t>(length);
  }
  return out;
}

std::string Utilss::GetString(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  out.reserve(bytes.size());
  auto unit = [&](std::size_t k) { return static_cast<std::uint32_t>(bytes[k] | (bytes[k + 1] << 8)); };
  std::size_t units = bytes.size() / 2;
  for (std::size_t u = 0; u < units; ++u) {
    std::uint32_t code = unit(2 * u);
    // A high surrogate counts only with a low one right after it; the bound on u keeps that
    // look-ahead inside the data.
    if (code >= 0xD800 && code <= 0xDBFF && u + 1 < units) {
      std::uint32_t low = unit(2 * u + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
        ++u;
        continue;
      }
    }
    // Restores the raw bytes carried by GetBytes. This range must be tested before the general
    // surrogate case, which would replace them.
    if (code >= 0xDC80 && code <= 0xDCFF)
      out += static_cast<char>(code & 0xFF);
    else if (code >= 0xD800 && code <= 0xDFFF)
      AppendUtf8(out, kReplacement);
    else
      AppendUtf8(out, code);
  }
  // An odd last byte is half a unit and becomes one replacement character.
  if (bytes.size() % 2) AppendUtf8(out, kReplacement);
  return out;
}

std::vector<nlohmann::ordered_json> Utilss::DeserializeJSONFriends(std::string_view response) {
  std::vector<nlohmann::ordered_json> friends;
  // Checked on the raw text, so a reply nested too deeply is refused before a tree is built for
  // it.
  if (JsonNestedDeeperThan(response, MAX_JSON_DEPTH)) return friends;
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so yields an empty list.
  auto reply = nlohmann::ordered_json::parse(response, nullptr, false);
  if (!reply.is_object()) return friends;
  // Invitable friends come first, and entries found in both lists are kept twice.
  if (auto it = reply.find("invitable_friends"); it != reply.end()) TakeDataList(*it, friends);
  if (auto it = reply.find("friends"); it != reply.end()) TakeDataList(*it, friends);
  return friends;
}

// The camera of the world is fixed: the screen's centre is the world's origin.
Vector3 Utilss::ClampCamera(Vector3 pos) { return ClampCamera(pos, Vector3::zero()); }

float Utilss::CalculateTextSize(const std::string& message, engine::ui::Text* text) {
  if (!text) return 0;
  // Only the font size is taken from text; the string it currently shows plays no part.
  return engine::ui::Text::PreferredWidth(message, static_cast<float>(text->fontSize()));
}
