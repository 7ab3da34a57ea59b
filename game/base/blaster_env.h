// The sound card's settings from the BLASTER and ULTRASND environment variables.
#pragma once

void parseBlasterVariable();
void parseUltrasndVariable();
// The variable of a card chosen in golf.cfg: 1 Sound Blaster, 2 Gravis Ultrasound.
void readSoundEnvironment(int card);
