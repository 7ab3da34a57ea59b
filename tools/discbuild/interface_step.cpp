#include "tools/discbuild/steps.h"

int buildInterfaceData(const BuildContext&) { return 0; }
