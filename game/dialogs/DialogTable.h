// Every dialog the dialog manager makes, once, one line each: its id (game/events/Events.h), the
// class its template carries, the manager's field that names the template and the name the
// driver reports it under. The manager, the events that open a dialog and the driver's `dialogs`
// state all walk this list, so a new dialog is one id and one line here (ARCHITECTURE.md).
#pragma once

#include "game/dialogs/DialogDaily.h"
#include "game/dialogs/DialogLoad.h"
#include "game/dialogs/DialogManager.h"
#include "game/dialogs/DialogMap.h"
#include "game/dialogs/DialogOption.h"
#include "game/dialogs/DialogSetting.h"
#include "game/dialogs/DialogShop.h"
#include "game/dialogs/DialogStats.h"
#include "game/events/Events.h"

// The class of a dialog in the list, handed to the visitor as a value.
template <class T>
struct DialogKind {
  using type = T;
};

// A visitor takes (DialogId, name, the manager's template field, DialogKind<class>).
template <class Visitor>
constexpr void VisitDialogs(Visitor&& v) {
  v(DialogId::Load, "DialogLoad", &DialogManager::LoadPrefab, DialogKind<DialogLoad>{});
  v(DialogId::Option, "DialogOption", &DialogManager::OptionPrefab, DialogKind<DialogOption>{});
  v(DialogId::Setting, "DialogSetting", &DialogManager::SettingPrefab, DialogKind<DialogSetting>{});
  v(DialogId::Shop, "DialogShop", &DialogManager::ShopPrefab, DialogKind<DialogShop>{});
  v(DialogId::Daily, "DialogDaily", &DialogManager::DailyPrefab, DialogKind<DialogDaily>{});
  v(DialogId::Stats, "DialogStats", &DialogManager::StatsPrefab, DialogKind<DialogStats>{});
  v(DialogId::Map, "DialogMap", &DialogManager::MapPrefab, DialogKind<DialogMap>{});
}
