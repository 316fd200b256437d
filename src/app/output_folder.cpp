/*
 * Climbs from the wanted folder to the nearest path that exists, then accepts, refuses or creates
 * according to where it stopped; an empty string means success.
 */
#include "app/output_folder.h"

namespace app {

std::string make_output_folder(const std::filesystem::path& file, const char* flag) {
    namespace fs = std::filesystem;
    const fs::path folder = file.parent_path();
    if (folder.empty()) return {};  // the current folder
    std::error_code ec;
    const fs::path wanted = fs::absolute(folder, ec).lexically_normal();
    if (ec) return std::string(flag) + ": cannot tell where " + folder.string() + " is";
    fs::path existing = wanted;
    // With only /home/a present, /home/a/x/y stops at /home/a. The root has no relative path,
    // which ends the climb there at the latest.
    while (!fs::exists(existing, ec) && existing.has_relative_path())
        existing = existing.parent_path();
    if (existing == wanted) {
        if (fs::is_directory(wanted, ec)) return {};
        return std::string(flag) + ": " + folder.string() + " is not a folder";
    }
    if (!existing.has_relative_path())
        return std::string(flag) + ": the folder " + folder.string() +
               " does not exist, and the game makes no folder in " + existing.string();
    fs::create_directories(wanted, ec);
    if (ec)
        return std::string(flag) + ": cannot make the folder " + folder.string() + ": " +
               ec.message();
    return {};
}

}  // namespace app
