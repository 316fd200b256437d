// The enemy names text: any bytes split into pieces that hold no line
// ends and give back every other byte in order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "combat/enemies/enemy_actions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto pieces = kravok::split_enemy_names(text);
    std::string joined, kept;
    std::size_t breaks = 0;
    for (char c : text) {
        if (c == '\n' || c == '\r')
            ++breaks;
        else
            kept.push_back(c);
    }
    for (const std::string& p : pieces) {
        if (p.find_first_of("\r\n") != std::string::npos) std::abort();
        joined += p;
    }
    if (pieces.size() != breaks + 1 || joined != kept) std::abort();
    return 0;
}
