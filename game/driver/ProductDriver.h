// The driver's view of what surrounds the game: the language in use and the ones there are,
// and the privacy switch.
#pragma once

namespace engine {
class Driver;
}

void RegisterProductDriver(engine::Driver& driver);
