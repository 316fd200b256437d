#pragma once
// Where the game's font (DejaVu Sans) is: `preferred` when given, then the
// default asset folder's fonts/ (see paths.h), then the system's DejaVu folder.

#include <filesystem>

namespace engine {

// The regular or bold face; the regular one when there is no bold; empty
// when no font is found.
std::filesystem::path find_font_file(bool bold, const std::filesystem::path& preferred = {});

}  // namespace engine
