#include "tools/discbuild/steps.h"

int buildCourseData(const BuildContext&) { return 0; }
