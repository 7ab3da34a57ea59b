// The driver's samples: effects (sound card and effects on) and remarks (sound card and
// commentary on). Preloaded samples play from memory; the notice's are spooled from the disc.
#pragma once

void roundEffect(const char* sample);
void roundRemark(const char* sample);
// Played from the disc to its end (the out-of-play notice).
void roundSpool(const char* sample);
// Until the sample now playing has ended.
void roundWaitSound();
