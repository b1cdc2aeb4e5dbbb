/*
 * BuildServiceTree assembles everything in one pass: the root with its two components first, then
 * the dialog canvas and its manager, then the other services as children of the root. The helpers
 * each build one branch under the object they are handed, and pointers that cross from one branch
 * to another are passed between them or set as fields here. Order therefore matters where one
 * object is wired into another, as with the dialog manager that the prefab holder refers to.
 */
#include "game/app/ServiceTree.h"

#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Material.h"
#include "engine/ui/SceneBuilder.h"
#include "game/app/GameController.h"
#include "game/app/ScreenManager.h"
#include "game/dialogs/DialogManager.h"
#include "game/lang/LocalizedText.h"
#include "game/scenes/Layout.h"
#include "game/scenes/Templates.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsController.h"
#include "game/services/AudioController.h"
#include "game/services/FacebookHelper.h"
#include "game/services/FireBaseRemoteController.h"
#include "game/services/MaxModule.h"
#include "game/services/MusicPlayer.h"
#include "game/services/NotificationController.h"
#include "game/services/PourSound.h"
#include "game/state/DataGame.h"
#include "game/ui/CanvasHelper.h"
#include "game/ui/PrefabController.h"
#include "game/ui/SaveNotice.h"
#include "sdk/ads/AdCards.h"

using engine::GameObject;
using engine::ui::SceneNode;

// The play layout leaves the banner's strip free; the view knows its height without the ads.
static_assert(layout::kBannerHeight == sdk::AdCards::BannerHeight, "the layout's banner strip is the banner's height");

namespace {

// Gives one entry per theme, so an entry's place in the list is its theme number: "Tube/tube" with
// "_mask" starts at "Tube/tube0_mask" and ends at MaxTheme() - 1. Each lookup's result is stored
// as it comes, which keeps the places aligned between lists.
std::vector<const engine::Sprite*> Sprites(const char* prefix, const char* suffix) {
  std::vector<const engine::Sprite*> out;
  out.reserve(static_cast<std::size_t>(DataGame::MaxTheme()));
  for (int i = 0; i < DataGame::MaxTheme(); ++i)
    out.push_back(engine::SpriteRegistry::Get(std::string(prefix) + std::to_string(i) + suffix));
  return out;
}

// Needs the dialog manager to exist already, since its pointer is stored here. The bottle and
// background lists share the theme number as their index, so they must all come from Sprites.
void Prefabs(GameObject* root, DialogManager* dialogs) {
  auto* prefabs = GameObject::Create("PrefabController", root->transform())->AddComponent<PrefabController>();
  prefabs->GrayScaleMaterial = engine::ui::Material::Grey();
  prefabs->BottleSpritesNormal = Sprites("Tube/tube", "_normal");
  prefabs->BottleSpritesFull = Sprites("Tube/tube", "_full");
  prefabs->BottleSpritesMask = Sprites("Tube/tube", "_mask");
  prefabs->SpritesBackground = Sprites("Theme/bg", "");
  prefabs->DialogManager = dialogs;
}

// A strip at the top of the dialogs' canvas, over every dialog, hidden until it has news.
void SaveNoticeOn(const SceneNode& canvas) {
  // The component sits on the canvas and not on the panel it controls, so hiding the panel leaves
  // the component's own object active.
  auto* notice = canvas.Add<SaveNotice>();
  SceneNode panel = canvas.Child("SaveNotice")
                        .Anchor({0.5f, 1})
                        .Pos(0, -layout::kSaveNoticeY)
                        .Size(layout::kSaveNoticeWidth, layout::kSaveNoticeHeight)
                        .Active(false);
  notice->Panel = panel;
  notice->Background = panel.Sliced("UI/panel");
  notice->Message = LocalizedText::Label(panel.Child("TextSaveNotice").Stretch(layout::kSaveNoticeInset), "",
                                         layout::kSaveNoticeFont, layout::kInk, engine::TextAlign::MiddleCenter, true);
}

// The dialogs' own canvas above the play screen, kept with the controller's tree.
DialogManager* Dialogs(GameObject* root) {
  SceneNode canvas(GameObject::CreateWith<engine::ui::RectTransform>("DialogCanvas", root->transform()));
  canvas.Add<engine::ui::Canvas>()->SetSortingOrder(layout::kDialogCanvasOrder);
  canvas.Add<engine::ui::CanvasScaler>()->SetMatchWidthOrHeight(0);
  canvas.Add<CanvasHelper>();
  SceneNode parent = canvas.Child("ParentDialog").Stretch();
  // Comes after ParentDialog is made, so the notice is the later sibling and draws over the
  // dialogs placed in that parent.
  SaveNoticeOn(canvas);
  auto* dialogs = GameObject::Create("DialogManager", root->transform())->AddComponent<DialogManager>();
  dialogs->ParentDialog = parent.rect();
  // No dialog is built here; the manager is only told which template stands for each one.
  dialogs->LoadPrefab = {templates::DIALOG_LOAD};
  dialogs->SettingPrefab = {templates::DIALOG_SETTING};
  dialogs->ShopPrefab = {templates::DIALOG_SHOP};
  dialogs->OptionPrefab = {templates::DIALOG_OPTION};
  dialogs->DailyPrefab = {templates::DIALOG_DAILY};
  dialogs->StatsPrefab = {templates::DIALOG_STATS};
  dialogs->MapPrefab = {templates::DIALOG_MAP};
  return dialogs;
}

}  // namespace

engine::GameObject* BuildServiceTree() {
  // Lives until the function returns, so it covers every object, component and field set below.
  engine::BuildScope scope;
  GameObject* root = GameObject::Create("GameController");
  root->AddComponent<GameController>();
  root->AddComponent<FacebookHelper>();

  DialogManager* dialogs = Dialogs(root);
  GameObject::Create("ScreenManager", root->transform())->AddComponent<ScreenManager>();
  GameObject* audio = GameObject::Create("AudioController", root->transform());
  audio->AddComponent<engine::AudioPlayer>();
  audio->AddComponent<AudioController>();
  GameObject* music = GameObject::Create("Music", audio->transform());
  music->AddComponent<engine::AudioPlayer>();
  // The assignment's right side is evaluated first, so the music object has its own
  // AudioController before MusicPlayer is added. That controller is separate from the one on the
  // parent object.
  audio->AddComponent<MusicPlayer>()->Music = music->AddComponent<AudioController>();
  GameObject* pour = GameObject::Create("PourSound", audio->transform());
  pour->AddComponent<engine::AudioPlayer>();
  // The lookup relies on the AudioController added to this object above; moved ahead of that line,
  // it would have nothing to find.
  audio->GetComponent<AudioController>()->PourSound = pour->AddComponent<PourSound>();
  GameObject::Create("AnalyticsController", root->transform())->AddComponent<AnalyticsController>();
  Prefabs(root, dialogs);
  GameObject::Create("FireBaseRemoteController", root->transform())->AddComponent<FireBaseRemoteController>();

  GameObject* adsObject = GameObject::Create("AdsController", root->transform());
  auto* ads = adsObject->AddComponent<AdsController>();
  // Both components share one object, and the controller reaches the module through this field.
  ads->MaxModule = adsObject->AddComponent<MaxModule>();

  // Kept with the controller's tree, so the reminders are scheduled whichever scene is shown.
  GameObject::Create("NotificationController", root->transform())->AddComponent<NotificationController>();
  return root;
}
