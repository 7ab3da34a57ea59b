// A fatal message in a box over the window, before the window closes.
#pragma once

// Shows the message (UTF-8) over the window, out of full screen, until its OK.
void pcSdlShowMessage(const char* utf8);
