// The input script: any bytes give either events in time order within
// their ranges or one error line, never a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto script = app::parse_input_script(text, &error);
    if (!script) {
        if (error.empty()) std::abort();
        return 0;
    }
    // Seconds-timed events in time order, then frame-timed ones in frame order.
    double last = 0;
    int last_frame = 0;
    for (const app::ScriptedEvent& e : script->events) {
        if (e.frame >= 0) {
            if (e.frame < 1 || e.frame < last_frame) std::abort();
            last_frame = e.frame;
        } else {
            if (last_frame > 0 || !std::isfinite(e.at) || e.at < last) std::abort();
            last = e.at;
        }
        if (!(e.value >= -1 && e.value <= 1)) std::abort();
    }
    for (const auto& [key, value] : script->start.prefs) {
        // What a recording writes of a key reads back as the same key.
        if (app::unescape_script_word(app::escape_script_word(key)) != key) std::abort();
    }
    return 0;
}
