/*
 * Builds a complete screen in code, without any prefab: a canvas, a background, a title, six
 * bottles and a button that counts taps. Small helpers create a node with a rectangle and put an
 * image or a text on it, and Bottle combines them into a masked stack of coloured bands.
 * BuildSampleScreen places the parts in an order that matters, since later siblings are drawn over
 * earlier ones. The only state that outlives the build outside the scene objects is the tap count,
 * held by the button's listener.
 */
#include "game/scenes/SampleScreen.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::SpriteRegistry;
using engine::Vector2;
using engine::ui::RectTransform;

namespace {

// Layout of the sample, in layout units of the 1080 × 1920 reference screen.
constexpr float kBottleWidth = 150, kBottleHeight = 450;
// Four upright bands take 4 * 88 = 352 of the bottle's 450, starting 30 above its base, so a full
// bottle still has empty glass at the top.
constexpr float kBandHeight = 88, kBandBottom = 30;
// Five bottles 190 apart are centred from -380 to 380. With half a bottle's width added the row
// ends at 455, inside the 540 of half the reference width.
constexpr float kRowY = -420, kRowSpacing = 190;
constexpr float kTiltedY = 260, kTiltDegrees = 55;
constexpr Vector2 kTitlePosition{0, 760}, kTitleSize{1000, 180};
constexpr Vector2 kButtonPosition{0, -780}, kButtonSize{460, 170};

// Bottle wraps its colour index with % 6, so that number must change along with the length of this
// list.
const Color kLiquids[] = {{0.93f, 0.26f, 0.31f}, {0.22f, 0.62f, 0.96f}, {0.99f, 0.78f, 0.18f},
                          {0.35f, 0.82f, 0.42f}, {0.68f, 0.38f, 0.92f}, {1.0f, 0.55f, 0.2f}};

// The cast is unchecked, so this may only be given objects created with a RectTransform, as Node
// and the canvas do.
RectTransform* Rect(GameObject* object) { return static_cast<RectTransform*>(object->transform()); }

GameObject* Node(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size) {
  GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
  Rect(object)->SetAnchoredPosition(position);
  Rect(object)->SetSizeDelta(size);
  return object;
}

// Pictures take no taps by default, so decoration cannot block the button. Whoever needs taps
// turns the raycast target on again.
engine::ui::Image* Picture(GameObject* object, const char* sprite, Color color = Color::white()) {
  auto* image = object->AddComponent<engine::ui::Image>();
  image->SetSprite(SpriteRegistry::Get(sprite));
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

// A bottle: the liquid bands inside a mask of the glass's inner shape, the glass on top. Bands
// are children of `level`, turned back by `tilt` so the liquid stays level as the bottle turns.
GameObject* Bottle(const std::string& name, engine::Transform* parent, Vector2 position, float tilt,
                   int firstColour, int bands) {
  GameObject* bottle = Node(name, parent, position, {kBottleWidth, kBottleHeight});
  bottle->transform()->SetLocalRotationZ(tilt);
  GameObject* liquid = Node("Liquid", bottle->transform(), {0, 0}, {kBottleWidth, kBottleHeight});
  Picture(liquid, "Tube/tube0_mask");
  // The mask's picture only gives the shape that clips the bands and is not drawn itself.
  liquid->AddComponent<engine::ui::Mask>()->SetShowMaskGraphic(false);
  GameObject* level = Node("Level", liquid->transform(), {0, 0}, {kBottleWidth, kBottleHeight});
  // Cancels the bottle's turn, so y below is measured along the screen's vertical while the mask
  // stays turned with the glass.
  level->transform()->SetLocalRotationZ(-tilt);
  // Level bands start at the lowest point of the turned glass and fill its lower part.
  float turn = std::fabs(tilt) * engine::Mathf::Deg2Rad;
  // Height of the lowest inner corner after turning. At 0 degrees it is -(225 - 30) = -195; at 55
  // degrees it is -195 * 0.574 - 75 * 0.819, about -173.
  float lowest = -(kBottleHeight / 2 - kBandBottom) * std::cos(turn) - kBottleWidth / 2 * std::sin(turn);
  // Bands in a tilted glass are 61.6 high, so four of them reach from about -173 to 73.
  float bandHeight = tilt == 0 ? kBandHeight : kBandHeight * 0.7f;
  // A tilted glass needs bands wider than itself: 675 exceeds the bottle's diagonal of about 474,
  // so the ends of a band stay outside the mask.
  float bandWidth = tilt == 0 ? kBottleWidth : kBottleHeight * 1.5f;
  for (int i = 0; i < bands; ++i) {
    // A node is placed by its centre, hence the half band: the first upright band is centred at
    // -195 + 44 = -151.
    float y = lowest + bandHeight * (i + 0.5f);
    GameObject* band = Node("Band" + std::to_string(i), level->transform(), {0, y}, {bandWidth, bandHeight});
    // The colours wrap round: a bottle starting at colour 4 with four bands uses 4, 5, 0 and 1.
    Picture(band, "Liquid/band", kLiquids[(firstColour + i) % 6]);
  }
  // The glass is a sibling of the masked liquid and comes after it, so it is neither clipped nor
  // covered by the bands.
  Picture(Node("Glass", bottle->transform(), {0, 0}, {kBottleWidth, kBottleHeight}), "Tube/tube0_normal");
  return bottle;
}

// The text ignores taps, which lets a touch on a caption reach the button behind it.
engine::ui::Text* Label(GameObject* object, const std::string& text, int size) {
  auto* label = object->AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetAlignment(engine::TextAlign::MiddleCenter);
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace

GameObject* BuildSampleScreen() {
  engine::BuildScope scope;
  GameObject* canvas = GameObject::CreateWith<RectTransform>("SampleCanvas");
  canvas->AddComponent<engine::ui::Canvas>();
  canvas->AddComponent<engine::ui::CanvasScaler>()->SetMatchWidthOrHeight(1);
  engine::Transform* root = canvas->transform();

  GameObject* background = Node("Background", root, {0, 0}, {0, 0});
  // With the anchors at opposite corners, the zero size means no difference from the parent, so
  // the picture fills the canvas.
  Rect(background)->SetAnchors({0, 0}, {1, 1});
  Picture(background, "Theme/bg0");

  Label(Node("Title", root, kTitlePosition, kTitleSize), "Tindalo", 130);
  // The bands alternate 4, 3, 4, 3, 4 along the row, and each bottle starts one colour further on.
  for (int i = 0; i < 5; ++i)
    Bottle("Bottles" + std::to_string(i), root, {(i - 2) * kRowSpacing, kRowY}, 0, i, 4 - i % 2);
  Bottle("TiltedBottle", root, {0, kTiltedY}, kTiltDegrees, 2, 4);

  GameObject* button = Node("ButtonSample", root, kButtonPosition, kButtonSize);
  auto* buttonImage = Picture(button, "UI/button_green");
  buttonImage->SetType(engine::ui::ImageType::Sliced);
  // Picture has switched this off, and without it the button would receive no taps.
  buttonImage->SetRaycastTarget(true);
  auto* caption = Label(Node("Text", button->transform(), {0, 8}, kButtonSize), "Tap me", 72);
  // The count lives in shared storage because the listener outlives this function, and because a
  // lambda that is not mutable could not change an int captured by value.
  auto taps = std::make_shared<int>(0);
  button->AddComponent<engine::ui::Button>()->onClick().AddListener([caption, taps] {
    caption->SetText("Tapped " + std::to_string(++*taps));
  });
  return canvas;
}
