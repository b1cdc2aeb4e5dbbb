/*
 * A cell keeps no copy of its own state: it looks up its Id in the theme or tube part of the saved
 * record, chosen by Type, and paints itself from the answer. A tap on an unlocked cell writes that
 * same record and then asks the shop to refresh. A change to the record shows on a cell only once
 * RefreshInfo runs again.
 */
#include "game/dialogs/ThemeItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/PlayController.h"
#include "game/dialogs/DialogManager.h"
#include "game/dialogs/DialogShop.h"
#include "game/state/Preference.h"

namespace {

// A locked item's icon and liquid: black at 100/255.
constexpr engine::Color LOCKED_TINT{0, 0, 0, 100.0f / 255.0f};

DataGame& Data() { return Preference::Instance()->DataGame; }

void Show(engine::ui::Image* image, bool on) {
  if (image) image->gameObject()->SetActive(on);
}

void Tint(engine::ui::Image* image, engine::Color color) {
  if (image) image->SetColor(color);
}

}  // namespace

bool ThemeItem::Unlocked(const std::vector<bool>& status, int index) {
  // The sign test has to come before the cast, which would turn -1 into a huge index.
  return index >= 0 && index < static_cast<int>(status.size()) && status[static_cast<std::size_t>(index)];
}

void ThemeItem::Start() {
  if (!Button) return;
  // The listener tests a Ref before calling, since a bare this could dangle once the cell is gone.
  engine::Ref<ThemeItem> self(this);
  Button->onClick().AddListener([self] {
    if (self) self->OnClick();
  });
}

bool ThemeItem::IsDefault() const {
  const DataGame& data = Data();
  return Id == (Type != TYPE_TUBE ? data.DefaultTheme : data.DefaultTube);
}

bool ThemeItem::IsUnlock() const {
  const DataGame& data = Data();
  return Unlocked(Type != TYPE_TUBE ? data.ThemeStatus : data.TubeStatus, Id);
}

void ThemeItem::RefreshInfo() {
  Show(ImageCheck, IsDefault());
  SetHighlight(false);
  if (IsUnlock()) {
    if (Type == TYPE_THEME) Tint(ImageBackground, engine::Color::white());
    Tint(ImageIcon, engine::Color::white());
    Tint(ImageWater, PlayController::ColorOf(Id));
    Show(ImageLock, false);
  } else {
    Tint(ImageIcon, LOCKED_TINT);
    Tint(ImageWater, LOCKED_TINT);
    Show(ImageLock, true);
  }
}

void ThemeItem::SetHighlight(bool on) { Show(ImageBackground2, on); }

void ThemeItem::OnClick() {
  if (!IsUnlock()) return;
  DataGame& data = Data();
  if (Type != TYPE_TUBE)
    data.DefaultTheme = Id;
  else
    data.DefaultTube = Id;
  // The record is written first, so a refresh that reads it finds the new choice.
  if (DialogManager* dialogs = DialogManager::Current())
    if (::DialogShop* shop = dialogs->DialogShop()) shop->RefrestInfo();
}
