#include "platform/render/font_files.h"

#include <cstdlib>
#include <vector>

namespace engine {

std::filesystem::path find_font_file(bool bold, const std::filesystem::path& preferred) {
    std::vector<std::filesystem::path> folders;
    if (!preferred.empty()) folders.push_back(preferred);
    if (const char* env = std::getenv("KRAVOK_ASSETS"))
        folders.push_back(std::filesystem::path(env) / "fonts");
    folders.push_back("/usr/share/fonts/truetype/dejavu");
    for (const auto& folder : folders) {
        std::error_code ec;
        if (!std::filesystem::exists(folder / "DejaVuSans.ttf", ec)) continue;
        if (bold && std::filesystem::exists(folder / "DejaVuSans-Bold.ttf", ec))
            return folder / "DejaVuSans-Bold.ttf";
        return folder / "DejaVuSans.ttf";
    }
    return {};
}

}  // namespace engine
