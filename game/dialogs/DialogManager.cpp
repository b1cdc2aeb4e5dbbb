#include "game/dialogs/DialogManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneBuilder.h"
#include "game/dialogs/DialogTable.h"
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

// One line of the table for every id.
constexpr int CountDialogs() {
  int lines = 0;
  VisitDialogs([&](DialogId, const char*, auto, auto) { ++lines; });
  return lines;
}
static_assert(CountDialogs() == static_cast<int>(DialogId::Count), "every dialog id has one line in DialogTable.h");

void DialogManager::Awake() {
  _current = this;
  engine::Ref<DialogManager> self(this);
  _requests = GameEvents::Listen<DialogRequested>([self](const DialogRequested& request) {
    if (!self) return;
    if (Popup* dialog = self->Dialog(request.dialog)) dialog->Show();
  });
}

void DialogManager::OnDestroy() {
  if (_current == this) _current = nullptr;
  _requests.reset();
}

template <class T>
T* DialogManager::Get(DialogId id) {
  engine::Ref<Popup>& cache = _dialogs[static_cast<std::size_t>(id)];
  if (cache) return static_cast<T*>(cache.get());
  const engine::PrefabRef* prefab = nullptr;
  VisitDialogs([&](DialogId listed, const char*, engine::PrefabRef DialogManager::*field, auto) {
    if (listed == id) prefab = &(this->*field);
  });
  if (!prefab) return nullptr;
  Popup* dialog = createDialog(*prefab);
  T* typed = dynamic_cast<T*>(dialog);
  if (!typed) {
    typed = Placeholder<T>(ParentDialog, prefab->path);
    ListDialogs.emplace_back(typed);
  }
  cache = typed;
  return typed;
}

Popup* DialogManager::Dialog(DialogId id) {
  Popup* dialog = nullptr;
  VisitDialogs([&](DialogId listed, const char*, auto, auto kind) {
    if (listed == id) dialog = Get<typename decltype(kind)::type>(id);
  });
  return dialog;
}

::DialogLoad* DialogManager::DialogLoad() { return Get<::DialogLoad>(DialogId::Load); }
::DialogSetting* DialogManager::DialogSetting() { return Get<::DialogSetting>(DialogId::Setting); }
::DialogShop* DialogManager::DialogShop() { return Get<::DialogShop>(DialogId::Shop); }
::DialogOption* DialogManager::DialogOption() { return Get<::DialogOption>(DialogId::Option); }
::DialogDaily* DialogManager::DialogDaily() { return Get<::DialogDaily>(DialogId::Daily); }
::DialogStats* DialogManager::DialogStats() { return Get<::DialogStats>(DialogId::Stats); }
::DialogMap* DialogManager::DialogMap() { return Get<::DialogMap>(DialogId::Map); }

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
