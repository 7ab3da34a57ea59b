// The options panel (fly-over, landing view, effects, commentary).
#pragma once

void optionsPanel();
