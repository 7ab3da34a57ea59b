// The menu music (CD audio track 2): an original piece made in code, looping seamlessly.
#pragma once

#include <vector>

constexpr int MusicRate = 22050;

// Interleaved stereo (-1..1), whole bars; its end runs straight into its start.
std::vector<float> composeMenuMusic(int rate);
