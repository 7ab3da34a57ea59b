// The window backend's sound output: an SDL audio device fed from a queue.
#pragma once

struct PcAudioDevice;

const PcAudioDevice* pcSdlAudioDevice();
