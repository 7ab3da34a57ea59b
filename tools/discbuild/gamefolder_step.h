// The game folder and the update disc, from the programs found in programDir.
#pragma once

#include "tools/discbuild/steps.h"

#include <string>

int writeGameFolder(const BuildContext& ctx, const std::string& programDir);
