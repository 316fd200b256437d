/*
 * Encodes a picture as JPEG or PNG bytes in memory. Both public functions pass a small SDL_image
 * call to encode_with, which wraps the pixels in a surface, lets the call write into an oversized
 * buffer and trims that to what was written.
 */
#include "platform/render/picture_encode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/internal/sdl_owned.h"

namespace engine {
namespace {

// The surface borrows the picture's pixels without copying them, so the picture must outlive it.
sdl::SurfacePtr surface_of(const Picture& picture) {
    return sdl::SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.pixels.data()), picture.width, picture.height, 32,
        picture.width * 4, SDL_PIXELFORMAT_RGBA32));
}

// Runs `write` into a growing memory stream and hands back the bytes.
template <class Write>
std::vector<std::uint8_t> encode_with(const Picture& picture, const char* format, Write write) {
    if (picture.empty()) {
        log_error(std::string("cannot encode an empty picture as ") + format);
        return {};
    }
    sdl::SurfacePtr surface = surface_of(picture);
    if (!surface) {
        log_error(std::string("cannot encode ") + format + ": " + SDL_GetError());
        return {};
    }
    // SDL's memory streams do not grow, so the encoder writes into a buffer
    // larger than any picture of this size can need.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(picture.width) * picture.height * 5 +
                                     65536);
    sdl::RWopsPtr rw(SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size())));
    if (!rw || write(surface.get(), rw.get()) != 0) {
        log_error(std::string("cannot encode ") + format + ": " + IMG_GetError());
        return {};
    }
    // The stream position after writing is the encoded length. SDL_RWtell may give a negative
    // value on error, which the clamp turns into an empty result.
    const Sint64 size = SDL_RWtell(rw.get());
    buffer.resize(static_cast<std::size_t>(std::max<Sint64>(size, 0)));
    return buffer;
}

}  // namespace

std::vector<std::uint8_t> encode_jpeg(const Picture& picture, int quality) {
    quality = std::clamp(quality, 1, 100);
    return encode_with(picture, "JPEG", [quality](SDL_Surface* s, SDL_RWops* rw) {
        // The 0 keeps the stream open, because encode_with still reads its position afterwards.
        return IMG_SaveJPG_RW(s, rw, 0, quality);
    });
}

std::vector<std::uint8_t> encode_png(const Picture& picture) {
    return encode_with(picture, "PNG",
                       [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 0); });
}

}  // namespace engine
