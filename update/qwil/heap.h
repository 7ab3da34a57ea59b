// QWIL's memory: the far heap of the library, with a limit tests can set.
#pragma once

#include <cstddef>

struct QwilHeapState {
    long failAfter = -1;     // allocations that still succeed; -1: no limit
    long freeBytes = 400000; // what the far heap reports as free (the viewer sizes its index)
    long live = 0;           // blocks allocated and not yet freed
};
extern QwilHeapState QwilHeap;

void* qwil_alloc(size_t bytes); // zeroed; nullptr when memory runs out
void qwil_free(void* block);    // nullptr is ignored
char* qwil_strdup(const char* text);
void qwil_reset_heap();
