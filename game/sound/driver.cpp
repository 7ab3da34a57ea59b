// The driver is not loaded yet: sound stays silent and nothing needs removing.
#include "game/sound/driver.h"

void loadSoundDriver() {}
int removeSoundDriver() {
    return 0;
}
void releaseSoundDriver() {}
bool soundDriverLoaded() {
    return false;
}
