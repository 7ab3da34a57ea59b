// The window's icon: a flag on a green, drawn with the interface's canvas and written as a
// 32 x 32 BMP that the window backend loads (machine.cfg icon).
#pragma once

#include <filesystem>

constexpr const char* WindowIconFile = "ORVALLE.BMP";

bool writeWindowIcon(const std::filesystem::path& file);
