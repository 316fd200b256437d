// Any bytes given to the data-file parser either parse or give an error.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string error;
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    if (auto data = engine::Data::parse(text, &error)) {
        engine::DataReader r(*data, "fuzz.json");
        (void)r.number("a", 0.0);
        (void)r.string("b", "");
        for (auto item : r.optional_array("c")) (void)item.integer("d", 0);
    }
    return 0;
}
