// The terminal backend: the text screen on /dev/tty with the terminal's own escape sequences
// (alternate screen, SGR mouse), keys decoded into BIOS codes, the terminal put back as it
// was on every way out (exit, fatal signals, hang-up).
#pragma once

struct PcBackend;

const PcBackend* pcTerminalBackend();
