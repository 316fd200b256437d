#pragma once
// A damaged preferences file is never deleted: it is moved out of the way
// under a name that carries the time, together with its journal files, so
// that a fresh store can start and the old one can still be looked at.

#include <chrono>
#include <filesystem>
#include <string>

namespace engine {

// Moves `file` (and `file`-wal, `file`-shm when present) to
// <stem>.damaged-YYYYMMDD-HHMMSS<ext> in the same folder, adding -2, -3 ...
// when that name is taken. Returns the new name of `file`, or an empty
// path with `error` set (then nothing has moved).
std::filesystem::path set_aside(
    const std::filesystem::path& file, std::string& error,
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

}  // namespace engine
