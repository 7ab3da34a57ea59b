// A trace of the shot screen's decisions in a host file (tarnek --stroke-log, for tests).
#pragma once

void setShotLogPath(const char* path);
bool shotLogOn();
void shotLogf(const char* format, ...) __attribute__((format(printf, 1, 2)));
