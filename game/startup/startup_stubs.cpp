// Start-up's calls into subsystems that are not built yet: the splash and the shot
// interface's state flag.
#include "game/base/buffers.h"
#include "game/base/exit.h"
#include "game/base/input.h"
#include "game/graphics/cmp.h"
#include "game/graphics/display.h"
#include "game/graphics/palette.h"
#include "game/graphics/pointer.h"
#include "game/startup/startup.h"
#include "game/startup/startup_hooks.h"

#include <cstring>

void startupClearShotState() {}
void startupWireSprites() {}
void showSplash() {}
