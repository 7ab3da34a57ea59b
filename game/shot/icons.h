// The icons over the view and restoring the view under what is laid over it.
#pragma once

#include <cstdint>

void restoreRect(int x, int y, int w, int h);
// A filled rectangle on the screen, the part off the screen skipped.
void fillPanelRect(int x, int y, int w, int h, uint8_t colour);
void restoreIcon(int icon);
void redrawIcons();
bool iconVisible(int icon);
// The icon under the pointer in the icon order, or -1.
int iconUnderPointer(int px, int py);
void iconToFront(int icon);
