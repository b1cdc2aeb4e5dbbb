// Every outside service's stand-in joins the frame here, in one fixed order, so the frame never
// depends on which service happens to be used first. Relies on every sdk module.
#pragma once

namespace sdk {

// Installs the services (later calls do nothing until an engine shutdown): the main-thread queue,
// the overlays, ads and their cards, social login and its consent overlay, review and its overlay,
// remote configuration, notifications and the event logs. Call after engine::InstallModules.
void InstallServices();

}  // namespace sdk
