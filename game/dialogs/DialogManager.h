// Creates each dialog of the dialog table (game/dialogs/DialogTable.h) from its template the
// first time it is asked for, under one parent panel, hands out the same dialog afterwards, and
// lists, counts and hides the open ones; shows the dialog a DialogRequested event names. Lives in
// the application controller's tree, so its dialogs survive scene loads.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/RunValue.h"
#include "game/events/Events.h"
#include "game/events/GameEvents.h"
#include "game/ui/BaseController.h"
#include "game/ui/Popup.h"

namespace engine::ui {
class RectTransform;
}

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

  // The dialog `id` names, made as above.
  Popup* Dialog(DialogId id);
  // The dialog `id` names if it has been made; never makes one.
  const Popup* Made(DialogId id) const { return _dialogs[static_cast<std::size_t>(id)].get(); }

  void HideAllDialog();
  int GetNumberActiveDialog() const;

  // The run's dialog manager (the one on the service tree); null when none is awake.
  static ::DialogManager* Current() { return _current; }
  void Awake() override;
  void OnDestroy() override;

 private:
  template <class T>
  T* Get(DialogId id);
  Popup* createDialog(const engine::PrefabRef& prefab);

  static inline engine::RunValue<::DialogManager*, struct CurrentDialogManagerTag> _current;
  std::array<engine::Ref<Popup>, static_cast<std::size_t>(DialogId::Count)> _dialogs;
  GameEvents::Subscription _requests;
};
