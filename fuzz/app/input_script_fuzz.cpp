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
    auto events = app::parse_input_script(text, &error);
    if (!events) {
        if (error.empty()) std::abort();
        return 0;
    }
    double last = 0;
    for (const app::ScriptedEvent& e : *events) {
        if (!std::isfinite(e.at) || e.at < last) std::abort();
        if (!(e.value >= -1 && e.value <= 1)) std::abort();
        last = e.at;
    }
    return 0;
}
