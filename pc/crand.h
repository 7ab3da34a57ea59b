// The C library's random numbers: the standard's sample generator, 0..32767.
#pragma once

int crtRand();
void crtSrand(unsigned seed);
