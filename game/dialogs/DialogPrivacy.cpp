/*
 * Wires the close button and builds the privacy text by filling the placeholders of a translated
 * template with where this device keeps its data.
 */
#include "game/dialogs/DialogPrivacy.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/services/SystemTraits.h"
#include "engine/ui/Button.h"
#include "game/lang/Language.h"
#include "sdk/config/ServicesConfig.h"

namespace {

// `from` must not be empty. The search resumes after the inserted text, so a `to` that contains
// `from` is not expanded again: "a" to "aa" turns "aba" into "aabaa" and stops.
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
  // A folder that could not be made holds nothing: what this run records stays in memory.
  std::error_code error;
  // With an error code passed in, a failed check gives false instead of throwing, and the page
  // then says the data is kept nowhere.
  const bool kept = !folder.empty() && std::filesystem::is_directory(folder, error);
  std::string files = Tr("privacy.files");
  // The folder goes into the translated sentence first, because that whole sentence then replaces
  // {logs}.
  ReplaceAll(files, "{folder}", folder);
  ReplaceAll(body, "{logs}", kept ? files : Tr("privacy.nowhere"));
  ReplaceAll(body, "{store}", kept ? folder : Tr("privacy.nowhere"));
  return body;
}
