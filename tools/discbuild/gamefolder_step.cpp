#include "tools/discbuild/steps.h"

int buildGameFolder(const BuildContext&) { return 0; }
