#include "game/ui/DialogManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/DialogLoad.h"
#include "game/ui/DialogOption.h"
#include "game/ui/DialogSetting.h"
#include "game/ui/DialogShop.h"
#include "game/ui/Popup.h"

template <class T>
T* DialogManager::Get(engine::Ref<T>& cache, const engine::PrefabRef& prefab) {
  if (!cache) cache = dynamic_cast<T*>(createDialog(prefab));
  return cache.get();
}

::DialogLoad* DialogManager::DialogLoad() { return Get(_dialogLoad, LoadPrefab); }
::DialogSetting* DialogManager::DialogSetting() { return Get(_dialogSetting, SettingPrefab); }
::DialogShop* DialogManager::DialogShop() { return Get(_dialogShop, ShopPrefab); }
::DialogOption* DialogManager::DialogOption() { return Get(_dialogOption, OptionPrefab); }

Popup* DialogManager::createDialog(const engine::PrefabRef& prefab) {
  engine::GameObject* copy = engine::Prefab::Instantiate(prefab, nullptr);
  if (!copy) return nullptr;
  copy->SetActive(false);
  if (ParentDialog) copy->transform()->SetParent(ParentDialog, false);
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
