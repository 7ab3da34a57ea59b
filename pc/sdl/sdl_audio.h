// The window backend's sound output: an SDL audio device fed from a queue.
#pragma once

struct PcAudioDevice;

const PcAudioDevice* pcSdlAudioDevice();

// Holds the device (a paused window): what is queued waits, nothing plays.
void pcSdlAudioHold(bool hold);
