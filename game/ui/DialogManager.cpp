#include "game/ui/DialogManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneBuilder.h"
#include "game/progress/DialogDaily.h"
#include "game/progress/DialogStats.h"
#include "game/ui/DialogLoad.h"
#include "game/ui/DialogMap.h"
#include "game/ui/DialogOption.h"
#include "game/ui/DialogSetting.h"
#include "game/ui/DialogShop.h"
#include "game/ui/Popup.h"

// A dialog whose template is missing: a small placeholder square that catches no taps, so the
// game plays on under it.
template <class T>
T* Placeholder(engine::ui::RectTransform* parent, const std::string& path) {
  engine::ui::SceneNode root(engine::GameObject::CreateWith<engine::ui::RectTransform>("Missing " + path, parent));
  root.Size(240, 240).Active(false);
  auto* dialog = root.Add<T>();
  dialog->BackgroundBlur = root.Picture("");
  dialog->Group = root.rect();
  return dialog;
}

template <class T>
T* DialogManager::Get(engine::Ref<T>& cache, const engine::PrefabRef& prefab) {
  if (cache) return cache.get();
  Popup* dialog = createDialog(prefab);
  T* typed = dynamic_cast<T*>(dialog);
  if (!typed) {
    typed = Placeholder<T>(ParentDialog, prefab.path);
    ListDialogs.emplace_back(typed);
  }
  cache = typed;
  return typed;
}

::DialogLoad* DialogManager::DialogLoad() { return Get(_dialogLoad, LoadPrefab); }
::DialogSetting* DialogManager::DialogSetting() { return Get(_dialogSetting, SettingPrefab); }
::DialogShop* DialogManager::DialogShop() { return Get(_dialogShop, ShopPrefab); }
::DialogOption* DialogManager::DialogOption() { return Get(_dialogOption, OptionPrefab); }
::DialogDaily* DialogManager::DialogDaily() { return Get(_dialogDaily, DailyPrefab); }
::DialogStats* DialogManager::DialogStats() { return Get(_dialogStats, StatsPrefab); }
::DialogMap* DialogManager::DialogMap() { return Get(_dialogMap, MapPrefab); }

Popup* DialogManager::createDialog(const engine::PrefabRef& prefab) {
  // Built straight under its parent, so a template whose root has a canvas is never laid out as
  // a root canvas first; the result is the copy, hidden, attached with its local placement.
  engine::GameObject* copy = engine::Prefab::Instantiate(prefab, ParentDialog);
  if (!copy) return nullptr;
  copy->SetActive(false);
  auto* popup = copy->GetComponent<Popup>();
  if (!popup) {
    engine::Debug::LogWarning("dialog template '" + prefab.path + "' has no dialog component");
    engine::Object::Destroy(copy);
    return nullptr;
  }
  ListDialogs.emplace_back(popup);
  return popup;
}

void DialogManager::HideAllDialog() {
  for (auto& dialog : ListDialogs)
    if (dialog && dialog->gameObject()->activeSelf()) dialog->Hide();
}

int DialogManager::GetNumberActiveDialog() const {
  int count = 0;
  for (auto& dialog : ListDialogs)
    if (dialog && dialog->gameObject()->activeSelf()) ++count;
  return count;
}
