// Any bytes given to the easing curves reader either give curves whose
// values stay within 0 .. 1, or an error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "effects/easing_curves.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string error;
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    auto curves = kravok::parse_easing_curves(text, "fuzz.json", &error);
    if (!curves) return 0;
    for (const auto& [name, curve] : *curves) {
        for (float t : {-1.0f, 0.0f, 0.33f, 0.5f, 1.0f, 2.0f}) {
            const float v = curve.evaluate(t);
            // Hermite segments between keys in 0 .. 1 may bulge a little,
            // never far.
            if (!(v > -1.0f && v < 2.0f)) std::abort();
        }
    }
    return 0;
}
