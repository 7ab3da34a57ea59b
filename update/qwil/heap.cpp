/*
 * Zeroed blocks from the C heap, counted while live; failAfter counts down per request, so 2 lets
 * two through and refuses the third.
 */
#include "update/qwil/heap.h"

#include <cstdlib>
#include <cstring>

QwilHeapState QwilHeap;

void* qwil_alloc(size_t bytes) {
    if (QwilHeap.failAfter == 0) return nullptr;
    if (QwilHeap.failAfter > 0) QwilHeap.failAfter--;
    // calloc may answer null for zero bytes, which would look like failure.
    void* p = std::calloc(1, bytes ? bytes : 1);
    if (p) QwilHeap.live++;
    return p;
}

void qwil_free(void* block) {
    if (!block) return;
    QwilHeap.live--;
    std::free(block);
}

char* qwil_strdup(const char* text) {
    if (!text) text = "";
    size_t n = std::strlen(text) + 1;
    char* p = static_cast<char*>(qwil_alloc(n));
    if (p) std::memcpy(p, text, n);
    return p;
}

void qwil_reset_heap() {
    QwilHeap = QwilHeapState{};
}
