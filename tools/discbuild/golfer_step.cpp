#include "tools/discbuild/steps.h"

int buildGolferData(const BuildContext&) { return 0; }
