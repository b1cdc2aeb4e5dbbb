// The driver's commands and state fields for the outside services: events, ads, remote, and the
// ads, app, links, review and notifications fields of state.
#pragma once

namespace engine {
class Driver;
}

void RegisterServicesDriver(engine::Driver& driver);
