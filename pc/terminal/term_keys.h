// Terminal input to PC input: the key sequences of xterm, tmux and the Linux console to BIOS
// key codes, SGR mouse reports to cell positions and buttons.
#pragma once

#include <cstdint>

enum TermEventKind { TERM_KEY = 1, TERM_MOUSE = 2 };

struct TermEvent {
    int kind;
    uint16_t key;    // TERM_KEY: BIOS code, scan code high, character low
    int column, row; // TERM_MOUSE: cell, from 0
    int buttons;     // TERM_MOUSE: bit 0 left, bit 1 right, bit 2 middle
};

// A lone Esc is a key only when nothing follows within this time.
constexpr uint64_t TermEscTimeoutMicros = 40000;

struct TermDecoder {
    uint8_t pending[64]; // an incomplete sequence
    int count;
    uint64_t since; // when its first byte came
    int buttons;    // mouse buttons held
};

void termDecoderReset(TermDecoder& d);

// Takes bytes read at time `now` (microseconds); the decoded events go to out (at most
// maxOut, the rest is dropped). Returns the number of events.
int termDecode(TermDecoder& d, const uint8_t* bytes, int count, uint64_t now, TermEvent* out,
               int maxOut);

// When no byte came: an incomplete sequence older than the Esc timeout is taken as it stands
// (a lone Esc is the Esc key).
int termDecodeIdle(TermDecoder& d, uint64_t now, TermEvent* out, int maxOut);

// When the pending bytes time out (0: nothing pending).
uint64_t termDecoderDeadline(const TermDecoder& d);
