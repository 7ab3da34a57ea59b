#include "tools/discbuild/steps.h"

int buildSoundData(const BuildContext&) { return 0; }
