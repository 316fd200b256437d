/*
 * Renames a store's files out of the way, inside their own folder, under a name built from a label
 * and the UTC time. Both entry points first pick a name whose main, -wal and -shm forms are all
 * unused, then pass it to one shared move that renames the files in turn and puts back those
 * already moved when a later one fails. Failure comes back as an empty path with the reason in the
 * caller's error string. No state is kept between calls.
 */
#include "platform/prefs/internal/set_aside.h"

#include <ctime>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::string utc_stamp(std::chrono::system_clock::time_point now) {
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

std::filesystem::path with_suffix(const std::filesystem::path& p, const char* suffix) {
    return p.string() + suffix;
}

// The link itself is examined, not what it points to, so a dangling symlink still occupies its
// name.
bool taken(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found &&
           !ec;
}

// Moves `file` with each of `suffixes` to `target` with the same suffix; a
// missing one is skipped unless it is the first. All of them or none.
bool move_together(const std::filesystem::path& file, const std::filesystem::path& target,
                   std::initializer_list<const char*> suffixes, std::string& error) {
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moved;
    bool first = true;
    for (const char* suffix : suffixes) {
        std::filesystem::path from = with_suffix(file, suffix);
        // The first suffix skips the existence check, so when that file is missing its rename
        // fails and reports the error before anything has moved.
        bool required = std::exchange(first, false);
        if (!required && !taken(from)) continue;
        std::filesystem::path to = with_suffix(target, suffix);
        std::error_code ec;
        std::filesystem::rename(from, to, ec);
        if (ec) {
            error = "cannot rename " + from.string() + ": " + ec.message();
            for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
                std::error_code back;
                std::filesystem::rename(it->second, it->first, back);
            }
            return false;
        }
        moved.emplace_back(from, to);
    }
    return true;
}

}  // namespace

std::filesystem::path free_name_beside(const std::filesystem::path& file, std::string_view label,
                                       std::string& error,
                                       std::chrono::system_clock::time_point now) {
    const std::filesystem::path folder = file.parent_path();
    // With label "damaged", preferences.sqlite at 03:04:05 UTC on 2 January 2025 becomes
    // preferences.damaged-20250102-030405.sqlite; the second try ends in -030405-2.sqlite.
    const std::string base = file.stem().string() + "." + std::string(label) + "-" + utc_stamp(now);
    const std::string ext = file.extension().string();
    for (int n = 1; n <= 1000; ++n) {
        std::string name = base;
        if (n > 1) {
            name += '-';
            name += std::to_string(n);
        }
        name += ext;
        std::filesystem::path target = folder / name;
        // A POSIX rename silently replaces an existing file, so the journal names must be unused
        // as well as the main one.
        if (!taken(target) && !taken(with_suffix(target, "-wal")) &&
            !taken(with_suffix(target, "-shm")))
            return target;
    }
    error = "no free name to move it to in " + folder.string();
    return {};
}

std::filesystem::path set_aside(const std::filesystem::path& file, std::string& error,
                                std::chrono::system_clock::time_point now) {
    std::filesystem::path target = free_name_beside(file, "damaged", error, now);
    if (target.empty()) return {};
    // The journal belongs to the file it was written for: left behind, it
    // would be replayed into the fresh store. So the three go together or
    // not at all.
    if (!move_together(file, target, {"", "-wal", "-shm"}, error)) return {};
    return target;
}

std::filesystem::path set_aside_orphan_journal(const std::filesystem::path& file,
                                               std::string& error,
                                               std::chrono::system_clock::time_point now) {
    std::filesystem::path target = free_name_beside(file, "damaged", error, now);
    if (target.empty()) return {};
    // Here "-wal" comes first and is therefore the required file; the main name is never touched,
    // and a missing "-shm" is skipped.
    if (!move_together(file, target, {"-wal", "-shm"}, error)) return {};
    return with_suffix(target, "-wal");
}

}  // namespace engine
