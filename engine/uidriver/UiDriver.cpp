/*
 * Turns driver commands into pointer events and describes UI objects for the driver's replies. A
 * command resolves a path or layout coordinates to screen pixels, queues events on EventSystem,
 * then steps the driver so that a frame handles them, and only after that reads the outcome for
 * its reply. Positions in replies go the other way, from world space to layout units. The order of
 * queue, step and read matters, since the outcome belongs to events that have already been
 * processed.
 */
#include "engine/uidriver/UiDriver.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/FloatText.h"
#include "engine/platform/headless/Driver.h"
#include "engine/render/FrameStats.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// The shortest text form of a float, as a JSON number.
Json Number(float value) {
  // JSON has no form for infinity or NaN, so these become null.
  if (!std::isfinite(value)) return nullptr;
  // Going through the text keeps float digits short: 0.1f widened straight to double would print
  // as 0.10000000149011612, while parsing "0.1" gives 0.1.
  return ParseNumber(FloatToText(value)).value_or(0.0);
}

// Layout units to a thousandth, so float noise does not show in replies.
Json LayoutNumber(float value) { return Number(std::round(value * 1000.0f) / 1000.0f); }

// An object without a RectTransform gets a rectangle of zero size at its position, so a node has a
// `rect` either way.
Rect LayoutBounds(GameObject* object) {
  auto* rt = RectTransform::Of(object->transform());
  if (!rt) {
    Vector2 p = LayoutScreen::WorldToLayout(object->transform()->position());
    return {p.x, p.y, 0, 0};
  }
  return RectTransformUtility::ProjectedBounds(rt, &LayoutScreen::WorldToLayout);
}

// The centre of an object's rectangle on screen, in pixels.
Vector2 ScreenCentre(GameObject* object) {
  auto* rt = RectTransform::Of(object->transform());
  // The centre is taken in the object's own space and then transformed, so it stays the middle of
  // the rectangle under rotation, scale or an off-centre pivot.
  Vector3 world = rt ? rt->TransformPoint(Vector3(rt->rect().center())) : object->transform()->position();
  return LayoutScreen::WorldToScreen(world);
}

void DescribeNode(GameObject* object, Json& node) {
  Rect r = LayoutBounds(object);
  node["rect"] = Json::array({LayoutNumber(r.x), LayoutNumber(r.y), LayoutNumber(r.width), LayoutNumber(r.height)});
  if (auto* text = object->GetComponent<Text>()) {
    node["text"] = text->text();
    node["size"] = text->fontSize();
    // The box the glyphs cover as drawn, in layout coordinates like `rect`.
    auto* rt = RectTransform::Of(object->transform());
    // Without a RectTransform the ink stays empty, which makes the width test below fail; that
    // test is what lets the loop use `rt` without checking it.
    const Rect ink = rt ? text->InkIn(rt->rect()) : Rect{};
    if (ink.width > 0 && object->activeInHierarchy()) {
      // Starting from inverted infinities lets the first corner set all four limits. All four
      // corners are needed because a rotated text can have its extremes at any of them.
      float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
      for (Vector2 corner : {Vector2{ink.x, ink.y}, Vector2{ink.xMax(), ink.y}, Vector2{ink.x, ink.yMax()},
                             Vector2{ink.xMax(), ink.yMax()}}) {
        const Vector2 p = LayoutScreen::WorldToLayout(rt->TransformPoint(Vector3(corner)));
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
      }
      node["ink"] =
          Json::array({LayoutNumber(minX), LayoutNumber(minY), LayoutNumber(maxX - minX), LayoutNumber(maxY - minY)});
    }
  }
  if (auto* graphic = object->GetComponent<Graphic>()) {
    Color c = graphic->color();
    node["color"] = Json::array({Number(c.r), Number(c.g), Number(c.b), Number(c.a)});
  }
  if (auto* image = object->GetComponent<Image>()) {
    node["sprite"] = image->sprite() ? Json(image->sprite()->name) : Json(nullptr);
    node["fill"] = Number(image->fillAmount());
  }
}

Json PathOrNull(const std::optional<std::string>& path) { return path ? Json(*path) : Json(nullptr); }

// Reads a pair of numbers, used both for points and for drag distances. Both must parse, be finite
// and lie within 1e7 of zero; the test is made on the parsed values before they are narrowed to
// float.
std::optional<Vector2> Finite(const std::string& x, const std::string& y) {
  auto a = Driver::Number(x), b = Driver::Number(y);
  if (!a || !b || !std::isfinite(*a) || !std::isfinite(*b) || std::fabs(*a) > 1e7 || std::fabs(*b) > 1e7)
    return std::nullopt;
  return Vector2{static_cast<float>(*a), static_cast<float>(*b)};
}

class Commands {
 public:
  explicit Commands(Driver& driver) : _driver(driver) {}

  // Runs one frame with the given input queued; answers what took the press or release.
  DriverReply Deliver(std::initializer_list<std::pair<PointerAction, Vector2>> inputs, bool reportRelease) {
    // The whole list is queued before the single step, so the press and release of a tap are
    // handled in the same frame.
    for (auto& [action, pixels] : inputs) EventSystem::QueuePointer(action, pixels);
    _driver.Step(1);
    auto outcome = EventSystem::LastOutcome();
    return DriverReply::Ok({{"hit", PathOrNull(reportRelease ? outcome.release : outcome.press)}});
  }

  // Presses in a frame of its own, then moves in equal steps, one per frame, so a drag takes
  // `frames` + 1 frames in all.
  DriverReply Drag(Vector2 start, Vector2 deltaPixels, float seconds) {
    // Rounds up to whole frames, with at least one even for 0 seconds. The small subtraction
    // absorbs float noise: 0.2f seconds at 1/60 s per frame divides to slightly more than 12,
    // which would otherwise round up to 13.
    int frames = std::max(1, static_cast<int>(std::ceil(seconds / _driver.frameSeconds() - 1e-4)));
    EventSystem::QueuePointer(PointerAction::Down, start);
    _driver.Step(1);
    for (int i = 1; i <= frames; ++i) {
      // Computed from the start each time, so rounding does not add up and the last move lands on
      // the full distance: 120 pixels over 12 frames gives 10, 20 and so on up to 120.
      Vector2 at = start + deltaPixels * (static_cast<float>(i) / frames);
      EventSystem::QueuePointer(PointerAction::Move, at);
      // The release shares the last move's frame and is queued behind it, so the pointer has
      // reached its end point before it lets go.
      if (i == frames) EventSystem::QueuePointer(PointerAction::Up, at);
      _driver.Step(1);
    }
    auto outcome = EventSystem::LastOutcome();
    return DriverReply::Ok({{"hit", PathOrNull(outcome.drag ? outcome.drag : outcome.release)}});
  }

 private:
  Driver& _driver;
};

// Fills `error` only when it returns null; the callers then return that reply at once, before any
// input is queued or frame stepped.
GameObject* Find(const std::string& path, DriverReply& error, const std::string& command) {
  GameObject* object = Driver::FindPath(path);
  if (!object) error = DriverReply::Error(command + ": no object at path '" + path + "'");
  return object;
}

// The median and the largest of one figure of the frames drawn.
Json MedianAndMax(std::vector<float> values) {
  // With no values there is no middle element to read, so the answer is null.
  if (values.empty()) return nullptr;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  // Partial sorting is enough to put the median in place, and it reorders only this function's own
  // copy. For an even count the upper middle is taken: 1, 2, 3, 4 has index 2, giving 3.
  std::nth_element(values.begin(), middle, values.end());
  return Json{{"median", Number(*middle)}, {"max", Number(*std::max_element(values.begin(), values.end()))}};
}

Json FramesJson() {
  std::vector<DrawnFrameCost> frames = FrameStats::Get().Take();
  std::vector<float> fragments;
  fragments.reserve(frames.size());
  for (const DrawnFrameCost& frame : frames) fragments.push_back(frame.fragmentsPerPixel);
  return Json{{"drawn", frames.size()}, {"fragments_per_pixel", MedianAndMax(std::move(fragments))}};
}

}  // namespace

void RegisterDriverCommands(Driver& driver) {
  // The command lambdas share ownership of this object, so it lives on after registration returns.
  // It holds only a reference to the driver, which must outlive any call of them.
  auto commands = std::make_shared<Commands>(driver);
  driver.AddCommand("tap", 1, 1, "tap PATH", [commands](const Driver::Args& a) {
    DriverReply error;
    GameObject* object = Find(a[0], error, "tap");
    if (!object) return error;
    Vector2 at = ScreenCentre(object);
    return commands->Deliver({{PointerAction::Down, at}, {PointerAction::Up, at}}, true);
  });
  driver.AddCommand("tapxy", 2, 2, "tapxy X Y", [commands](const Driver::Args& a) {
    auto layout = Finite(a[0], a[1]);
    if (!layout) return DriverReply::Error("tapxy: X and Y must be numbers, got '" + a[0] + "' '" + a[1] + "'");
    Vector2 at = LayoutScreen::LayoutToScreen(*layout);
    return commands->Deliver({{PointerAction::Down, at}, {PointerAction::Up, at}}, true);
  });
  driver.AddCommand("down", 1, 1, "down PATH", [commands](const Driver::Args& a) {
    DriverReply error;
    GameObject* object = Find(a[0], error, "down");
    if (!object) return error;
    // Only a press has been sent, so the reply reports what took the press; the commands that end
    // with a release pass true instead.
    return commands->Deliver({{PointerAction::Down, ScreenCentre(object)}}, false);
  });
  driver.AddCommand("up", 1, 1, "up PATH", [commands](const Driver::Args& a) {
    DriverReply error;
    GameObject* object = Find(a[0], error, "up");
    if (!object) return error;
    return commands->Deliver({{PointerAction::Up, ScreenCentre(object)}}, true);
  });
  driver.AddCommand("drag", 3, 4, "drag PATH DX DY [S]", [commands](const Driver::Args& a) {
    DriverReply error;
    GameObject* object = Find(a[0], error, "drag");
    if (!object) return error;
    auto delta = Finite(a[1], a[2]);
    if (!delta) return DriverReply::Error("drag: DX and DY must be numbers, got '" + a[1] + "' '" + a[2] + "'");
    double seconds = 0.2;
    if (a.size() == 4) {
      auto s = Driver::Number(a[3]);
      // Written as a negated comparison so that NaN is refused too, since NaN >= 0 is false;
      // infinity is caught by the upper limit.
      if (!s || !(*s >= 0) || *s > 600)
        return DriverReply::Error("drag: S must be seconds from 0 to 600, got '" + a[3] + "'");
      seconds = *s;
    }
    Vector2 deltaPixels = LayoutScreen::LayoutToScreen(*delta);
    return commands->Drag(ScreenCentre(object), deltaPixels, static_cast<float>(seconds));
  });
  // What the frames drawn since the last `frames` cost the GPU (none drawn headless).
  driver.AddCommand("frames", 0, 0, "frames", [](const Driver::Args&) { return DriverReply::Ok(FramesJson()); });
  driver.AddNodeFields(DescribeNode);
}

}  // namespace engine::ui
