// The locale variables, in the order POSIX gives them weight.
#include "pc/locale.h"

#include <cstdlib>
#include <cstring>

bool pcLocaleStartsWith(const char* code) {
    static const char* const Variables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* name : Variables) {
        const char* v = std::getenv(name);
        if (v && *v) return !std::strncmp(v, code, std::strlen(code));
    }
    return false;
}
