// The game's commands and state fields for the automation driver (store, state's game fields).
#pragma once

namespace engine {
class Driver;
}

void RegisterGameDriver(engine::Driver& driver);
