// The host's language, as its locale names it.
#pragma once

// True when the first of LC_ALL, LC_MESSAGES and LANG that is set (and not empty) starts
// with `code` ("de").
bool pcLocaleStartsWith(const char* code);
