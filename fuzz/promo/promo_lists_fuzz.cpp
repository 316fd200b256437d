// The makers' server's link lists and native game lists, as any bytes at all:
// the picture link list placed into slots, the top-new-games reading, the
// native game list, a native entry's link file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ads/promo/promo_text.h"

namespace {

void check_entries(const std::vector<std::string>& entries, std::string_view separators) {
    for (const std::string& e : entries) {
        if (e.empty() || e.find_first_of(separators) != std::string::npos) std::abort();
        if (e.front() == ' ' || e.back() == ' ') std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> list = kravok::split_list(text);
    check_entries(list, ",\n");
    check_entries(kravok::split_commas(text), ",");
    // Every start and pictures count the client can have.
    for (int first = 0; first <= 9; ++first) {
        const auto slots = kravok::picture_link_slots(list, first, 8, 4);
        if (slots.size() > 4 || slots.size() > list.size()) std::abort();
    }
    for (const std::string& entry : list) {
        (void)kravok::promotes_app(entry, "com.kravok.game");
        if (kravok::shown_game_name(entry).size() > kravok::kMaxGameNameBytes) std::abort();
    }
    return 0;
}
