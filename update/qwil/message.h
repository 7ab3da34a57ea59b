// QWIL message boxes.
#pragma once

struct Window;

// A centred box with the text; waits for Enter (key or click on "[Enter]").
void message_box(const char* text, const char* title);
// The same box with another footer, left open (the caller destroys it).
Window* message_box_leave(const char* text, const char* title, const char* footer);
