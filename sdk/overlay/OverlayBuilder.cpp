#include "sdk/overlay/OverlayBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk {
namespace {

using engine::ui::RectTransform;

RectTransform* Rect(engine::GameObject* object) { return RectTransform::Of(object->transform()); }

RectTransform* Centered(engine::GameObject* object, engine::Vector2 center, engine::Vector2 size) {
  RectTransform* rt = Rect(object);
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetAnchoredPosition(center);
  rt->SetSizeDelta(size);
  return rt;
}

}  // namespace

engine::GameObject* OverlayBuilder::Canvas(const std::string& name, int sortingOrder) {
  engine::GameObject* root = engine::GameObject::CreateWith<RectTransform>(name);
  auto* scaler = root->AddComponent<engine::ui::CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  auto* canvas = root->AddComponent<engine::ui::Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  canvas->Refresh();
  engine::Object::DontDestroyOnLoad(root);
  return root;
}

engine::GameObject* OverlayBuilder::Panel(const std::string& name, engine::Transform* parent,
                                          engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Color color,
                                          float inset) {
  engine::GameObject* panel = engine::GameObject::CreateWith<RectTransform>(name, parent);
  RectTransform* rt = Rect(panel);
  rt->SetAnchors(anchorMin, anchorMax);
  rt->SetPivot({0.5f, 0.5f});
  rt->SetOffsetMin({inset, inset});
  rt->SetOffsetMax({-inset, -inset});
  panel->AddComponent<engine::ui::Image>()->SetColor(color);
  return panel;
}

engine::ui::Text* OverlayBuilder::Label(const std::string& name, engine::Transform* parent, const std::string& text,
                                        int fontSize, engine::Vector2 center, engine::Vector2 size,
                                        engine::Color color) {
  engine::GameObject* object = engine::GameObject::CreateWith<RectTransform>(name, parent);
  Centered(object, center, size);
  auto* label = object->AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  label->SetColor(color);
  label->SetRaycastTarget(false);
  return label;
}

engine::ui::Button* OverlayBuilder::Button(const std::string& name, engine::Transform* parent, const std::string& label,
                                           engine::Vector2 center, engine::Vector2 size,
                                           std::function<void()> onClick) {
  engine::ui::Button* button = IconButton(name, parent, "UI/button_blue", center, size, std::move(onClick));
  auto* image = button->gameObject()->GetComponent<engine::ui::Image>();
  if (image->sprite()) image->SetType(engine::ui::ImageType::Sliced);
  else image->SetColor(engine::Color(0.22f, 0.55f, 0.95f, 1));
  Label("Label", button->transform(), label, 54, {0, 0}, size);
  return button;
}

engine::ui::Button* OverlayBuilder::IconButton(const std::string& name, engine::Transform* parent,
                                               const std::string& sprite, engine::Vector2 center, engine::Vector2 size,
                                               std::function<void()> onClick) {
  engine::GameObject* object = engine::GameObject::CreateWith<RectTransform>(name, parent);
  Centered(object, center, size);
  object->AddComponent<engine::ui::Image>()->SetSprite(engine::SpriteRegistry::Find(sprite));
  auto* button = object->AddComponent<engine::ui::Button>();
  button->onClick().AddListener(std::move(onClick));
  return button;
}

}  // namespace sdk
