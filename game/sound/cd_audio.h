// CD audio behind the menus.
#pragma once

void stopCdAudio();
