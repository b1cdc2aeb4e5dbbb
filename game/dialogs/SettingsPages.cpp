/*
 * Connects the settings' extra rows to the language setting and to the two pages that open over
 * the dialog, and puts those pages away when it is disabled.
 */
#include "game/dialogs/SettingsPages.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/dialogs/DialogCredits.h"
#include "game/dialogs/DialogPrivacy.h"
#include "game/lang/Language.h"

namespace {

// The handler is a plain function pointer, so the lambdas passed in capture nothing and get the
// live object as their argument.
void OnClick(engine::ui::Button* button, SettingsPages* pages, void (*handler)(SettingsPages&)) {
  if (!button) return;
  engine::Ref<SettingsPages> self(pages);
  button->onClick().AddListener([self, handler] {
    if (self) handler(*self.get());
  });
}

}  // namespace

void SettingsPages::Start() {
  OnClick(ButtonLanguage, this, [](SettingsPages&) { Language::Set(Language::Next()); });
  OnClick(ButtonCredits, this, [](SettingsPages& pages) {
    if (pages.DialogCredits) pages.DialogCredits->Show();
  });
  OnClick(ButtonPrivacy, this, [](SettingsPages& pages) {
    if (pages.DialogPrivacy) pages.DialogPrivacy->Show();
  });
}

void SettingsPages::OnDisable() {
  // Without this, a page left open would still be marked active when the settings open again.
  if (DialogCredits) DialogCredits->gameObject()->SetActive(false);
  if (DialogPrivacy) DialogPrivacy->gameObject()->SetActive(false);
}
