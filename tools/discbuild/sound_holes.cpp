#include "tools/discbuild/sound_holes.h"

// Pars of the course table; lengths until the course files give them.
const HoleFacts HoleIntroFacts[IntroHoleCount] = {
    {4, 392}, {5, 531}, {3, 168}, {4, 417}, {5, 502}, {4, 365}, {4, 440},
    {3, 192}, {4, 378}, {5, 548}, {3, 151}, {4, 402}, {5, 515}, {3, 205},
    {4, 356}, {4, 431}, {4, 388}, {4, 454}, {0, 0},
};
