// The desktop's list of its folders (user-dirs.dirs), as any bytes at all:
// the pictures folder read from it is absolute (under the home for a
// "$HOME" entry) or none, with a home and without one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/paths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path home = "/home/player";
    for (const std::filesystem::path& h : {home, std::filesystem::path()}) {
        const std::filesystem::path folder = engine::user_dirs_entry(text, "XDG_PICTURES_DIR", h);
        if (folder.empty()) continue;
        if (!folder.is_absolute()) std::abort();
        // Either the home with the entry's rest, or the entry's own folder.
        const bool in_home = !h.empty() && folder.string().starts_with(h.string() + "/");
        if (!in_home && text.find("=\"" + folder.string() + "\"") == std::string_view::npos)
            std::abort();
    }
    return 0;
}
