// Pictures start-up keeps for the round driver (null until start-up loaded them).
#pragma once

#include <cstdint>

struct RoundPicturesRec {
    const uint8_t* holeCup; // hole.cmp decoded: the 15 x 5 cup of the green views
    const uint8_t* notice;  // mul.cmp as on the disc: the out-of-play notice, 300 x 64
    uint32_t noticeBytes;
};
extern RoundPicturesRec RoundPictures;
