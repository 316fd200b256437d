// A native game id from the makers' server, cut into the two parts that
// become a folder and a file name on that server.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ads/promo/promo_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view id(reinterpret_cast<const char*>(data), size);
    const kravok::GameIdParts parts = kravok::cut_game_id(id);
    // Part 1 opens the id; part 2, when there is one, follows it after a "-".
    if (!id.starts_with(parts.part1)) std::abort();
    if (!parts.part2.empty() &&
        id.substr(parts.part1.size() + 1, parts.part2.size()) != parts.part2)
        std::abort();
    if (kravok::usable_game_id(id)) {
        // A usable id never climbs out of its folder or leaves the path.
        for (const std::string& part : {parts.part1, parts.part2}) {
            if (part == ".." || part.find_first_of("/?#%@\\") != std::string::npos) std::abort();
        }
    }
    return 0;
}
