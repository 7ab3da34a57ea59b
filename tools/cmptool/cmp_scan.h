// Walks a CMP stream's codes without decoding them, for `cmptool info`.
#pragma once

#include <cstddef>
#include <cstdint>

struct CmpScan {
    size_t codes;  // every code up to and including the end code
    size_t clears; // clear codes among them
    bool ended;    // the end code was reached
};

CmpScan scanCmp(const uint8_t* src, size_t size);
