// The game's samples by file name: effects (sound card and effects on) and remarks (sound
// card and commentary on). Preloaded samples play from memory; the notice's are spooled from the
// disc.
#pragma once

void playEffect(const char* sample);
void playRemark(const char* sample);
// Played from the disc to its end (the out-of-play notice).
void spoolEffect(const char* sample);
// Until the sample now playing has ended.
void waitEffectEnd();
// Nothing playing to wait for.
void resetEffects();
