// Speech made at build time with espeak-ng and sox, cached by the hash of what was asked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// True when both programs can be run.
bool speechToolsPresent(std::string* missing);
// Speaks `text` (code page 437) in an espeak-ng voice into unsigned 8-bit mono bytes at
// `rate` (cacheDir keeps the results). Returns false and says why on stderr when a tool fails.
bool speak(const std::string& text, const std::string& voice, int rate, const std::string& cacheDir,
           std::vector<uint8_t>& bytes);
