// Start-up's calls into subsystems that are not built yet: the shot interface's state flag
// and the sprites it wires.
#include "game/startup/startup_hooks.h"

void startupClearShotState() {}
void startupWireSprites() {}
