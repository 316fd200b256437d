// Key names and pad mappings come from settings a player can edit.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/internal/pad_mappings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool ready = [] {
        engine::set_log_print_level(engine::LogLevel::Error);
        return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Key key = engine::key_from_name(text);
    // A name that reads as a key is that key's name, give or take case and blanks.
    if (key != engine::Key::Unknown && engine::key_from_name(engine::key_name(key)) != key) {
        std::abort();
    }
    for (std::string_view line : engine::pad_mapping_lines(text)) {
        if (line.empty() || line.size() > engine::kMaxPadMappingLine) std::abort();
    }
    if (ready) (void)engine::add_pad_mappings(text);
    return 0;
}
