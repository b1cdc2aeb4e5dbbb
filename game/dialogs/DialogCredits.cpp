#include "game/dialogs/DialogCredits.h"

#include "engine/ui/Button.h"

void DialogCredits::Start() {
  engine::Ref<DialogCredits> self(this);
  if (ButtonClose)
    ButtonClose->onClick().AddListener([self] {
      if (self) self->Hide();
    });
  for (std::size_t i = 0; i < ButtonLicences.size() && i < Entries.size(); ++i)
    if (ButtonLicences[i])
      ButtonLicences[i]->onClick().AddListener([self, i] {
        if (self) Credits::OpenLicence(self->Entries[i]);
      });
}
