// Start-up's calls into the roster and the playing conditions.
#include "game/startup/startup_hooks.h"

#include "game/flight/flight.h"
#include "game/results/format_state.h"
#include "game/roster/players_file.h"
#include "game/roster/roster.h"

void startupRosterInit() {
    initRoster();
}

void startupRosterLoad() {
    loadRosterAtStartUp();
}

void startupPlayConditions() {
    Conditions.groundFirmness = 0;
    Conditions.windStrength = 100;
}
