/*
 * Renames a damaged file and the journal files beside it to a free, time-stamped name in the same
 * folder. A name is settled first, and then the files move one by one; a failed rename undoes the
 * ones before it, so a journal is not parted from its file.
 */
#include "platform/prefs/set_aside.h"

#include <ctime>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The stamp has one-second resolution, so two calls within a second get the same text and rely on
// the numbering in set_aside. UTC keeps names in time order across clock changes.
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

// Looks at the link itself, not its target, so a dangling link still counts as taken.
bool taken(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found &&
           !ec;
}

}  // namespace

std::filesystem::path set_aside(const std::filesystem::path& file, std::string& error,
                                std::chrono::system_clock::time_point now) {
    const std::filesystem::path folder = file.parent_path();
    const std::string base = file.stem().string() + ".damaged-" + utc_stamp(now);
    const std::string ext = file.extension().string();
    std::filesystem::path target;
    // For save.db the names tried are save.damaged-STAMP.db, then save.damaged-STAMP-2.db. All
    // three names must be free, because a rename can silently replace an existing file.
    for (int n = 1;; ++n) {
        std::string name = base;
        if (n > 1) {
            name += '-';
            name += std::to_string(n);
        }
        name += ext;
        target = folder / name;
        if (!taken(target) && !taken(with_suffix(target, "-wal")) &&
            !taken(with_suffix(target, "-shm")))
            break;
        if (n > 1000) {
            error = "no free name to move it to in " + folder.string();
            return {};
        }
    }

    // The journal belongs to the file it was written for: left behind, it
    // would be replayed into the fresh store. So the three go together or
    // not at all.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moved;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path from = with_suffix(file, suffix);
        if (*suffix && !taken(from)) continue;
        std::filesystem::path to = with_suffix(target, suffix);
        std::error_code ec;
        std::filesystem::rename(from, to, ec);
        if (ec) {
            error = "cannot rename " + from.string() + ": " + ec.message();
            // Undoes the finished renames, newest first: if -shm fails, -wal goes back before the
            // main file.
            for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
                std::error_code back;
                std::filesystem::rename(it->second, it->first, back);
            }
            return {};
        }
        moved.emplace_back(from, to);
    }
    return target;
}

}  // namespace engine
