/*
 * Tells playable sample buffers and driver images by signature bytes at fixed offsets, answering
 * with a view into the caller's bytes or the card's letter.
 */
#include "pc/sound_format.h"

#include <cstring>

bool pcReadSampleBuffer(const uint8_t* b, size_t available, PcSampleView* view) {
    if (!b || available < PcSampleHeaderBytes) return false;
    if (std::memcmp(b, PcSampleMagic, 4) != 0 || b[18] != PC_SAMPLE_U8MONO) return false;
    uint32_t rate = uint32_t(b[16]) | uint32_t(b[17]) << 8;
    if (rate < PcSampleMinRate) return false;
    uint32_t length =
        uint32_t(b[4]) | uint32_t(b[5]) << 8 | uint32_t(b[6]) << 16 | uint32_t(b[7]) << 24;
    size_t room = available - PcSampleHeaderBytes;
    // 40 bytes with a stated length of 100 give a view of 8 samples, the room after the header.
    if (length > room) length = uint32_t(room);
    // Not a copy: the view lasts as long as the buffer.
    view->samples = b + PcSampleHeaderBytes;
    view->length = length;
    view->rate = rate;
    return true;
}

int pcDriverCard(const uint8_t* image, size_t size) {
    if (!image || size < PcDriverMinBytes) return 0;
    if (std::memcmp(image + PcDriverSignatureOffset, PcDriverSignature, sizeof PcDriverSignature))
        return 0;
    uint8_t card = image[PcDriverSignatureOffset + sizeof PcDriverSignature];
    return card == PC_DRIVER_SB || card == PC_DRIVER_GUS ? card : 0;
}
