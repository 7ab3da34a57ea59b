// The flag icon: a frame round the flag, shown for a moment.
#pragma once

void flagPointer();
