/*
 * Tries a few folders in order and returns the face from the first that holds the regular file,
 * which must be there even when bold is asked for.
 */
#include "platform/render/font_files.h"

#include <vector>

#include "platform/core/paths.h"

namespace engine {

std::filesystem::path find_font_file(bool bold, const std::filesystem::path& preferred) {
    std::vector<std::filesystem::path> folders;
    if (!preferred.empty()) folders.push_back(preferred);
    folders.push_back(default_asset_folder() / "fonts");
    folders.push_back("/usr/share/fonts/truetype/dejavu");
    for (const auto& folder : folders) {
        // With an error code, a folder that cannot be read counts as a miss instead of throwing.
        std::error_code ec;
        if (!std::filesystem::exists(folder / "DejaVuSans.ttf", ec)) continue;
        if (bold && std::filesystem::exists(folder / "DejaVuSans-Bold.ttf", ec))
            return folder / "DejaVuSans-Bold.ttf";
        return folder / "DejaVuSans.ttf";
    }
    return {};
}

}  // namespace engine
