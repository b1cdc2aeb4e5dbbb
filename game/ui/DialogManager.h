// Creates each dialog from its template the first time it is asked for, under one parent panel,
// hands out the same dialog afterwards, and lists, counts and hides the open ones. Lives in the
// application controller's tree, so its dialogs survive scene loads.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/app/BaseController.h"

namespace engine::ui {
class RectTransform;
}

class Popup;
class DialogLoad;
class DialogSetting;
class DialogShop;
class DialogOption;
class DialogDaily;
class DialogStats;
class DialogMap;

class DialogManager : public BaseController {
 public:
  std::vector<engine::Ref<Popup>> ListDialogs;
  engine::ui::RectTransform* ParentDialog = nullptr;
  engine::PrefabRef LoadPrefab;
  engine::PrefabRef SettingPrefab;
  engine::PrefabRef ShopPrefab;
  engine::PrefabRef OptionPrefab;
  engine::PrefabRef DailyPrefab;
  engine::PrefabRef StatsPrefab;
  engine::PrefabRef MapPrefab;

  // The dialog, created hidden from its template on first request.
  ::DialogLoad* DialogLoad();
  ::DialogSetting* DialogSetting();
  ::DialogShop* DialogShop();
  ::DialogOption* DialogOption();
  ::DialogDaily* DialogDaily();
  ::DialogStats* DialogStats();
  ::DialogMap* DialogMap();

  void HideAllDialog();
  int GetNumberActiveDialog() const;

 private:
  template <class T>
  T* Get(engine::Ref<T>& cache, const engine::PrefabRef& prefab);
  Popup* createDialog(const engine::PrefabRef& prefab);

  engine::Ref<::DialogLoad> _dialogLoad;
  engine::Ref<::DialogSetting> _dialogSetting;
  engine::Ref<::DialogShop> _dialogShop;
  engine::Ref<::DialogOption> _dialogOption;
  engine::Ref<::DialogDaily> _dialogDaily;
  engine::Ref<::DialogStats> _dialogStats;
  engine::Ref<::DialogMap> _dialogMap;
};
