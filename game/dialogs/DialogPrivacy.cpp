#include "game/dialogs/DialogPrivacy.h"

#include "engine/platform/services/SystemTraits.h"
#include "engine/ui/Button.h"
#include "game/lang/Language.h"
#include "sdk/config/ServicesConfig.h"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

void DialogPrivacy::Start() {
  engine::Ref<DialogPrivacy> self(this);
  if (ButtonClose)
    ButtonClose->onClick().AddListener([self] {
      if (self) self->Hide();
    });
}

std::string DialogPrivacy::Body(const std::string& text) {
  std::string body = text;
  if (engine::SystemTraits::kBrowser) {
    ReplaceAll(body, "{logs}", Tr("privacy.console"));
    ReplaceAll(body, "{store}", Tr("privacy.browser"));
    return body;
  }
  const std::string& folder = sdk::ServicesConfig::Current().dataDirectory;
  std::string files = Tr("privacy.files");
  ReplaceAll(files, "{folder}", folder);
  ReplaceAll(body, "{logs}", folder.empty() ? Tr("privacy.nowhere") : files);
  ReplaceAll(body, "{store}", folder.empty() ? Tr("privacy.nowhere") : folder);
  return body;
}
