/*
 * Assembles overlay screens from scene nodes: a root canvas, then panels, labels and buttons hung
 * under whatever transform the caller passes. A caller makes the canvas first and uses its
 * transform, or a panel's, as the parent of what follows. No state is kept between calls; each
 * returns the object or component it made. Text buttons are built on top of icon buttons, so both
 * share placement, tap handling and listener.
 */
#include "sdk/overlay/OverlayBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneBuilder.h"
#include "engine/ui/Text.h"

namespace sdk {
namespace {

using engine::ui::SceneNode;

SceneNode Under(const std::string& name, engine::Transform* parent) {
  return SceneNode(parent->gameObject()).Child(name);
}

}  // namespace

engine::GameObject* OverlayBuilder::Canvas(const std::string& name, int sortingOrder) {
  SceneNode root = SceneNode::Root(name);
  auto* scaler = root.Add<engine::ui::CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetFitInside(true);
  auto* canvas = root.Add<engine::ui::Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  canvas->Refresh();
  engine::Object::DontDestroyOnLoad(root);
  return root;
}

engine::GameObject* OverlayBuilder::Panel(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin,
                                          engine::Vector2 anchorMax, engine::Color color, float inset) {
  SceneNode panel = Under(name, parent).Anchors(anchorMin, anchorMax);
  // Offsets are measured from the anchors, so the lower corner moves in by the inset and the upper
  // one by its negative: an inset of 20 makes the panel 40 units narrower and 40 lower.
  panel.rect()->SetOffsetMin({inset, inset});
  panel.rect()->SetOffsetMax({-inset, -inset});
  panel.Fill(color, true);
  return panel;
}

engine::ui::Text* OverlayBuilder::Label(const std::string& name, engine::Transform* parent, const std::string& text,
                                        int fontSize, engine::Vector2 center, engine::Vector2 size,
                                        engine::Color color) {
  return Under(name, parent).Pos(center.x, center.y).Size(size.x, size.y).Label(text, fontSize, color);
}

engine::ui::Button* OverlayBuilder::Button(const std::string& name, engine::Transform* parent, const std::string& label,
                                           engine::Vector2 center, engine::Vector2 size,
                                           std::function<void()> onClick) {
  engine::ui::Button* button = IconButton(name, parent, "UI/button_blue", center, size, std::move(onClick));
  auto* image = button->gameObject()->GetComponent<engine::ui::Image>();
  // A sliced image keeps its borders and stretches its middle, so one sprite serves buttons of
  // many sizes. Without the sprite the fill would stay the white IconButton gave it and hide the
  // white label, hence the blue.
  if (image->sprite())
    image->SetType(engine::ui::ImageType::Sliced);
  else
    image->SetColor(engine::Color(0.22f, 0.55f, 0.95f, 1));
  // The label is a child of the button with the same size and no offset, so it moves with the
  // button.
  Label("Label", button->transform(), label, 54, {0, 0}, size);
  return button;
}

engine::ui::Button* OverlayBuilder::IconButton(const std::string& name, engine::Transform* parent,
                                               const std::string& sprite, engine::Vector2 center, engine::Vector2 size,
                                               std::function<void()> onClick) {
  SceneNode node = Under(name, parent).Pos(center.x, center.y).Size(size.x, size.y);
  // White is the neutral tint: it leaves the sprite's own colours as they are.
  node.Fill(engine::Color::white(), true)->SetSprite(engine::SpriteRegistry::Find(sprite));
  auto* button = node.Tappable();
  button->onClick().AddListener(std::move(onClick));
  return button;
}

}  // namespace sdk
