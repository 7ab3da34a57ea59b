#include "game/ui/credits.h"

// The credit pictures and their timed screens land with the splash; until then the quit
// screen goes straight to the end.
void showClosingScreens() {}
