// The browser backend: the display in the page's canvas, its keys and mouse, Web Audio, the
// discs fetched from the server and the game folder kept in the browser's storage.
#pragma once

struct PcBackend;

// Real time; virtual time (as headless, the page still drawn) when the page was opened with
// a script of timed events.
const PcBackend* pcWebBackend();
