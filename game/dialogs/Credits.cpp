#include "game/dialogs/Credits.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/services/OpenLink.h"
#include "engine/platform/services/SystemTraits.h"
#include "game/util/InstallLayout.h"

std::vector<Credit> Credits::Load() {
  std::vector<Credit> out;
  std::optional<std::string> text = engine::Resources::LoadText(RESOURCE);
  nlohmann::ordered_json json = text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json();
  if (!json.is_object() || !json["credits"].is_array()) {
    engine::Debug::LogWarning("credits: Credits/credits.json is missing or unreadable");
    return out;
  }
  for (const auto& entry : json["credits"]) {
    if (!entry.is_object() || !entry.value("builds", nlohmann::ordered_json::array()).is_array()) continue;
    const auto& builds = entry["builds"];
    if (std::find(builds.begin(), builds.end(), engine::SystemTraits::BuildName()) == builds.end()) continue;
    out.push_back({entry.value("name", ""), entry.value("role", ""), entry.value("licence", ""),
                   entry.value("package", ""), entry.value("licenceKey", "")});
  }
  return out;
}

std::string Credits::LicenceLocation(const Credit& credit) {
  // The page carries the texts beside itself; an installed program under its share directory.
  if constexpr (engine::SystemTraits::kBrowser)
    return engine::SystemTraits::PageAddress("licenses/" + credit.package + ".txt");
  namespace fs = std::filesystem;
  std::error_code error;
  std::string exeDir = InstallLayout::ExecutableDirectory();
  if (!exeDir.empty()) {
    fs::path installed = fs::path(exeDir).parent_path() / "share/doc/tindalo/licenses" / (credit.package + ".txt");
    if (fs::is_regular_file(installed, error)) return installed.string();
  }
  return "/usr/share/doc/" + credit.package + "/copyright";
}

bool Credits::OpenLicence(const Credit& credit) {
  if constexpr (engine::SystemTraits::kBrowser) return engine::OpenLink::Open(LicenceLocation(credit));
  return engine::OpenLink::OpenFile(LicenceLocation(credit));
}
