// Downloaded pictures (house ads, icons) are outside data: the header reader
// and the decoder must refuse anything broken without crashing, and what
// they accept must be within the size limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/core/log.h"
#include "platform/render/internal/picture_header.h"
#include "platform/render/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        engine::set_log_print_level(engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    std::span<const std::uint8_t> bytes(data, size);
    engine::PictureHeader header = engine::read_picture_header(bytes);
    if (header.ok() && (header.width <= 0 || header.height <= 0)) std::abort();
    auto picture = engine::decode_picture(bytes);
    if (picture) {
        if (!header.ok()) std::abort();  // decoded what the header refused
        if (picture->width > engine::kMaxPictureSide || picture->height > engine::kMaxPictureSide)
            std::abort();
        if (picture->pixels.size() !=
            static_cast<std::size_t>(picture->width) * picture->height * 4)
            std::abort();
    }
    return 0;
}
