/*
 * Builds the loading cover as layers from back to front: a plain fill, the theme picture, then a
 * group with the title, subtitle and loading line. DialogLoad receives the two backgrounds and the
 * group, so it can change them after the build.
 */
#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneBuilder.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogLoad.h"
#include "game/lang/LocalizedText.h"
#include "game/scenes/Layout.h"
#include "game/scenes/Templates.h"
#include "game/ui/CoverImage.h"

using engine::ui::SceneNode;

namespace {

// The loading cover: the chosen theme over the whole screen, the title and a loading line.
engine::GameObject* BuildLoadCover(engine::Transform* parent) {
  SceneNode root = SceneNode(engine::GameObject::CreateWith<engine::ui::RectTransform>("DialogLoad", parent)).Stretch();
  auto* cover = root.Add<DialogLoad>();
  cover->BackgroundBlur = root.Child("BackgroundBlur").Stretch().Fill(layout::kInk, true);
  // Created after the ink fill, so the fill shows only where the picture does not cover it.
  SceneNode background = root.Child("ImageBackground").Stretch();
  cover->ImageBackground = background.Picture("Theme/bg0");
  background.Add<CoverImage>()->Target = cover->ImageBackground;  // cropped to the screen, never stretched
  SceneNode group = root.Child("Group").Stretch();
  cover->Group = group.rect();
  group.Child("Title").Anchor({0.5f, 0.62f}).Size(1000, 220).Label("Tindalo", 170);
  // It shares the title's anchor at 0.62 of the height and sits 150 below it, so the two stay
  // together on any screen height, while the loading line keeps its own place at 0.22.
  LocalizedText::Label(group.Child("Subtitle").Anchor({0.5f, 0.62f}).Pos(0, -150).Size(900, 80), "load.subtitle", 54,
                       {1, 1, 1, 0.85f});
  LocalizedText::Label(group.Child("TextLoading").Anchor({0.5f, 0.22f}).Size(800, 90), "load.loading", 60);
  return root;
}

}  // namespace

void templates::RegisterLoadCover() { engine::Prefab::Register(DIALOG_LOAD, BuildLoadCover); }
