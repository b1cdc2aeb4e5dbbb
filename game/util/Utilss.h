// A toolbox of small stateless helpers: angles and vectors, a Bézier length, a quadratic solver,
// list helpers, cool-down and time texts, UTF-16 bytes, and a reader of friend-list replies.
// Nothing here keeps state except the shuffling generator.
#pragma once

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine::ui {
class Text;
}

class Utilss {
 public:
  static constexpr float DEG_TO_RAD = 0.017453292f;
  static constexpr float RAD_TO_DEG = 57.29578f;

  // Drawn from only by Shuffle; seeded from the clock when first used.
  static inline std::mt19937 rng{
      static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count())};

  // num1 / num2 * 100 truncated; 0 when num2 is 0, saturated at the int range.
  static int GetPercentageRemaining(int num1, int num2);
  static bool IsInRange(int value, int min, int max) { return min <= value && value <= max; }
  static float SinDeg(float deg);
  static float CosDeg(float deg);
  static bool RoughlyEqual(float a, float b);
  // Angle from p to q in [0, 360): 360 minus the unsigned angle when q lies clockwise of p.
  static float AngleBetweenVectors(engine::Vector2 p, engine::Vector2 q);
  // The unsigned angle between p and q, 0 to 180.
  static float AngleBetweenVectorsNegative(engine::Vector2 p, engine::Vector2 q);
  // Two roots (larger numerator first), one double root, or {90} when there is no real root.
  static std::vector<double> SolveQuadratic(double a, double b, double c);
  static bool isLeft(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
  static float GetBiger(float a, float b) { return a < b ? b : a; }
  static int GetBiger(int a, int b) { return a < b ? b : a; }
  // v turned about z by -angle degrees (clockwise).
  static engine::Vector3 RotateVector(engine::Vector3 v, float angle);
  static float GetMax(const std::vector<float>& values);
  static float GetMin(const std::vector<float>& values);
  static float CountLength(const std::vector<engine::Vector3>& points);
  static engine::Color GetColor(float r, float g, float b);
  // Length of the cubic Bézier curve of four control points, by adaptive halving.
  static float bezLength3(const std::vector<engine::Vector3>& b);
  static int GetTotalZero(int number);
  static engine::Vector2 PerpendicularClockwise(engine::Vector2 v) { return {-v.y, v.x}; }
  static engine::Vector2 PerpendicularCounterClockwise(engine::Vector2 v) { return {v.y, -v.x}; }
  // pos with x kept within 5 of the main camera's x and y at most 9 above it.
  static engine::Vector3 ClampCamera(engine::Vector3 pos);
  static engine::Vector3 ClampCamera(engine::Vector3 pos, engine::Vector3 camera);

  // s without its first and last character; empty when s is shorter than two.
  static std::string TrimString(const std::string& s);
  // time / 60, ":", time mod 60, both as plain numbers ("2.5:30" for 150).
  static std::string GetTimeStringFromSecond(double time);
  // "1D:01H:01M:01S" / "01H:02M:05S".
  static std::string GetTextCoolDown(double secondTotal);
  // "1:01:01:01" / "01:02:05".
  static std::string GetTextCoolDown2(double secondTotal);
  // The UTF-16 code units of a UTF-8 string, low byte first. Bytes that are not UTF-8 become
  // the lone surrogates U+DC80..U+DCFF, which GetString turns back into the same bytes.
  static std::vector<std::uint8_t> GetBytes(std::string_view text);
  static std::string GetString(const std::vector<std::uint8_t>& bytes);
  // The width the label's font settings give `message`; 0 without a label.
  static float CalculateTextSize(const std::string& message, engine::ui::Text* text);

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    std::size_t n = list.size();
    while (n > 1) {
      std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
      --n;
      using std::swap;
      swap(list[k], list[n]);
    }
  }

  // A copy without the element at `index`; an index outside the array gives an unchanged copy.
  template <class T>
  static std::vector<T> RemoveItemFromArray(const std::vector<T>& array, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= array.size()) return array;
    std::vector<T> out;
    out.reserve(array.size() - 1);
    out.insert(out.end(), array.begin(), array.begin() + index);
    out.insert(out.end(), array.begin() + index + 1, array.end());
    return out;
  }

  // Deepest nesting of arrays and objects DeserializeJSONFriends accepts.
  static constexpr int MAX_JSON_DEPTH = 64;
  // The "data" lists of "invitable_friends" then "friends" of a graph reply, one record each.
  // Text that is not a JSON object, or nests deeper than MAX_JSON_DEPTH, gives an empty list.
  static std::vector<nlohmann::ordered_json> DeserializeJSONFriends(std::string_view response);
};
