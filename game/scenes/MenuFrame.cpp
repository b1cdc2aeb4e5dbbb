#include "game/scenes/MenuFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/CanvasHelper.h"
#include "game/ui/AdditionButton.h"
#include "game/ui/Popup.h"

using engine::Vector2;
using engine::ui::SceneNode;

namespace menu {

namespace {
constexpr Vector2 RIBBON_SIZE{640, 150};
constexpr float RIBBON_OVERHANG = 40;
}  // namespace

Frame BuildFrame(const std::string& name, engine::Transform* parent, engine::Color backdrop) {
  SceneNode root = SceneNode::Root(name);
  if (parent) root.transform()->SetParent(parent, false);
  root.Stretch();
  SceneNode blur = root.Child("BackgroundBlur").Stretch();
  blur.Fill(backdrop, true);
  SceneNode safeArea = root.Child("SafeArea").Stretch();
  root.Add<CanvasHelper>()->SafeAreaTransform = safeArea.rect();
  SceneNode group = safeArea.Child("Group").Stretch();
  return {root, blur, safeArea, group};
}

void WirePopup(Popup* popup, const Frame& frame) {
  popup->Group = frame.group.rect();
  popup->BackgroundBlur = frame.backdrop.object()->GetComponent<engine::ui::Image>();
}

engine::ui::Button* SlicedButton(const SceneNode& parent, const std::string& name, const char* sprite,
                                 Vector2 position, Vector2 size, const std::string& label) {
  SceneNode node = parent.Child(name).Pos(position.x, position.y).Size(size.x, size.y);
  node.Sliced(sprite);
  auto* button = node.Tappable();
  node.Add<AdditionButton>();
  if (!label.empty()) node.Child("Label").Stretch().Label(label, BUTTON_FONT);
  return button;
}

engine::ui::Button* IconButton(const SceneNode& parent, const std::string& name, const char* sprite, Vector2 position,
                               Vector2 size, engine::Color color) {
  SceneNode node = parent.Child(name).Pos(position.x, position.y).Size(size.x, size.y);
  node.Picture(sprite, color)->SetPreserveAspect(true);
  auto* button = node.Tappable();
  node.Add<AdditionButton>();
  return button;
}

SceneNode TitledPanel(const SceneNode& group, const std::string& title, Vector2 size) {
  SceneNode panel = group.Child("Panel").Size(size.x, size.y);
  panel.Sliced("UI/panel", engine::Color::white(), true);
  SceneNode ribbon = panel.Child("Title").Anchor({0.5f, 1}).Pos(0, -RIBBON_OVERHANG).Size(RIBBON_SIZE.x, RIBBON_SIZE.y);
  ribbon.Sliced("UI/panel_header");
  ribbon.Child("Label").Stretch(0, 18, 0, 0).Label(title, TITLE_FONT);
  return panel;
}

}  // namespace menu
