/*
 * Builds scene objects through chained calls on a light handle that holds just a GameObject
 * pointer. The placement methods write straight to the object's transform and return the same
 * node, so they chain; the component methods return the new component and so end the chain. Copies
 * of a node refer to the same object.
 */
#include "engine/ui/SceneBuilder.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {

SceneNode SceneNode::Root(std::string name) {
  return SceneNode(GameObject::CreateWith<RectTransform>(std::move(name)));
}

SceneNode SceneNode::Child(std::string name) const {
  return SceneNode(GameObject::CreateWith<RectTransform>(std::move(name), _object->transform()));
}

SceneNode& SceneNode::Anchors(Vector2 min, Vector2 max) {
  rect()->SetAnchors(min, max);
  return *this;
}

SceneNode& SceneNode::Stretch(float inset) { return Stretch(inset, inset, inset, inset); }

SceneNode& SceneNode::Stretch(float left, float bottom, float right, float top) {
  RectTransform* r = rect();
  r->SetAnchors({0, 0}, {1, 1});
  r->SetOffsetMin({left, bottom});
  // Insets count inwards while the offset counts right and up from the upper-right anchor, hence
  // the minus signs. In a 200 × 200 parent, Stretch(10, 20, 30, 40) leaves a rectangle 160 × 140.
  r->SetOffsetMax({-right, -top});
  return *this;
}

SceneNode& SceneNode::Pivot(Vector2 pivot) {
  rect()->SetPivot(pivot);
  return *this;
}

SceneNode& SceneNode::Pos(float x, float y) {
  rect()->SetAnchoredPosition({x, y});
  return *this;
}

SceneNode& SceneNode::Size(float width, float height) {
  // This is the size delta, which equals the real size only while both anchors coincide. Between
  // stretched anchors it is added to their span: a width of -20 in a parent 200 wide gives 180.
  rect()->SetSizeDelta({width, height});
  return *this;
}

SceneNode& SceneNode::Scale(float scale) {
  transform()->SetLocalScale({scale, scale, 1});
  return *this;
}

SceneNode& SceneNode::Rotation(float degrees) {
  transform()->SetLocalRotationZ(degrees);
  return *this;
}

SceneNode& SceneNode::Active(bool active) {
  _object->SetActive(active);
  return *this;
}

Image* SceneNode::Picture(std::string_view sprite, Color color, bool raycast) const {
  auto* image = Add<Image>();
  image->SetSprite(SpriteRegistry::Get(sprite));
  image->SetColor(color);
  image->SetRaycastTarget(raycast);
  return image;
}

Image* SceneNode::Sliced(std::string_view sprite, Color color, bool raycast) const {
  Image* image = Picture(sprite, color, raycast);
  image->SetType(ImageType::Sliced);
  return image;
}

Image* SceneNode::Fill(Color color, bool raycast) const {
  auto* image = Add<Image>();
  image->SetColor(color);
  image->SetRaycastTarget(raycast);
  return image;
}

Text* SceneNode::Label(std::string text, int fontSize, Color color, TextAlign alignment) const {
  auto* label = Add<Text>();
  label->SetText(std::move(text));
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetAlignment(alignment);
  // A label often lies over a button, where it would otherwise catch the tap meant for the image
  // below.
  label->SetRaycastTarget(false);
  return label;
}

Button* SceneNode::Tappable() const {
  // Picture, Sliced and Fill leave raycasts off by default, so the image has to be switched on
  // here. Add the image before calling this; one added later keeps its own setting.
  if (Image* image = _object->GetComponent<Image>()) image->SetRaycastTarget(true);
  return Add<Button>();
}

}  // namespace engine::ui
