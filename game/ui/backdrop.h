// The backdrop of a menu screen.
#pragma once

// The picture prepared in ScreenArray to the display, the backdrop drawn over it (colour 0
// keeps the picture), colours 0..63 of MenuPalette from palPath, and the pointer kept inside
// (10, 10)-(626, 390). The caller fades MenuPalette in.
void showMenuBackdrop(const char* cmpPath, const char* palPath);
