#pragma once
// A preferences file the store cannot use is never deleted: it is moved out
// of the way under a name that carries the time, together with its journal
// files, so that a fresh store can start and the old one can still be
// looked at. The same names serve copies kept before the store changes a
// file it could not fully read.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A free name beside `file`: <stem>.<label>-YYYYMMDD-HHMMSS<ext>, with -2,
// -3 ... added when that name (or its journal's) is taken. Empty, with
// `error` set, when none is free.
std::filesystem::path free_name_beside(
    const std::filesystem::path& file, std::string_view label, std::string& error,
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// Moves `file` (and `file`-wal, `file`-shm when present) to the free
// "damaged" name. Returns the new name of `file`, or an empty path with
// `error` set (then nothing has moved).
std::filesystem::path set_aside(
    const std::filesystem::path& file, std::string& error,
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// A journal (`file`-wal) without its main file is all that is left of a
// store; SQLite would delete it on opening. Moves it (and `file`-shm) to the
// free "damaged" name's journal. Returns the journal's new name, or an empty
// path with `error` set.
std::filesystem::path set_aside_orphan_journal(
    const std::filesystem::path& file, std::string& error,
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

}  // namespace engine
