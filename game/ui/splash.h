// The splash before the roster is loaded, and the three credit screens when the player quits.
#pragma once

// A full-screen picture faded in with a palette of its own (GamePalette and MenuPalette stay),
// and faded out again.
void showPicture(const char* picture, const char* palette);
void fadeOutPicture();
// One full-screen picture with a palette of its own, faded in, held about three seconds (a
// key or button pressed shortens it) and faded out.
void showCreditScreen(const char* picture, const char* palette);
// The developer, publisher and music credits, in this order.
void showClosingScreens();
// The splash picture, held by "intro.u8" (to its end, or cut by a key or button).
void showSplash();
