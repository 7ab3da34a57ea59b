// The line under the picture after a turn, and the spoken remarks after a stroke.
#pragma once

#include <cstddef>
#include <cstdint>

// "Last shot went ..." from the stroke's length in inches; empty after an out-of-play stroke.
void resultLine(char* out, size_t size, int32_t inches, int club, bool holedOut, bool outOfPlay);

// The remark after a flight, or null: Ys yards of the stroke, Fp feet to the pin, the lie
// where the ball rests. Draws rand() only for the fairway's long-drive row.
const char* strokeRemark(int32_t ys, int32_t fp, int32_t lie, int32_t curl, int swingType);
// The remark for a holed ball: strokes against par.
const char* holedRemark(int strokesOverPar);
// Whether remarks play in a format (not in the practice formats).
bool formatHasRemarks(int format);
