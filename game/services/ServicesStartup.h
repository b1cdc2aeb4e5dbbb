// What the command line asks of the outside services without starting the game (the services
// themselves start in the game's boot).
#pragma once

#include <iosfwd>

// Lists the reminders still to fire, one a line with its time, for `tindalo --notifications`.
int PrintNotifications(std::ostream& out);
