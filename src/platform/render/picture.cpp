#include "platform/render/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/core/log.h"
#include "platform/internal/sdl_owned.h"
#include "platform/render/internal/picture_header.h"

namespace engine {

Picture::Picture(int w, int h)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      pixels(static_cast<std::size_t>(width) * height * 4, 0) {}

Color Picture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

static std::uint8_t to_byte(float v) {
    return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f));
}

void Picture::set_pixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = to_byte(c.r);
    p[1] = to_byte(c.g);
    p[2] = to_byte(c.b);
    p[3] = to_byte(c.a);
}

std::uint32_t Picture::rgba(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

namespace {

std::shared_ptr<const Picture> refuse(const std::string& why) {
    log_warning("picture refused: " + why);
    return nullptr;
}

bool too_large(int w, int h) {
    return w > kMaxPictureSide || h > kMaxPictureSide;
}

std::string size_text(int w, int h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

// SDL_image is asked for its JPEG and PNG codecs only, once. The decoders
// are then called by name: SDL_image's own loader picks one by sniffing the
// content and would hand a body it likes better (an SVG drawn at any size
// it names, a TGA) to a decoder we never meant to run on outside bytes.
void init_picture_codecs() {
    static const bool ready = [] {
        constexpr int wanted = IMG_INIT_JPG | IMG_INIT_PNG;
        if ((IMG_Init(wanted) & wanted) != wanted)
            log_warning(std::string("pictures: SDL_image lacks a codec: ") + IMG_GetError());
        return true;
    }();
    (void)ready;
}

std::uint32_t big_endian_32(std::span<const std::uint8_t> b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
           (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// What is wrong with a PNG's chunk list, or "". Every chunk must fit in the
// bytes and the list must reach IEND: SDL_image's reader does not tell the
// PNG decoder when the bytes run out, so a 74-byte file naming a 1.5 GB
// chunk had it checksum that much of its own buffer, a second of a frame.
std::string png_chunk_problem(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kSignature = 8;
    constexpr std::size_t kChunkFrame = 12;  // length, type, checksum
    std::size_t at = kSignature;
    while (bytes.size() - at >= kChunkFrame) {
        const std::uint32_t length = big_endian_32(bytes, at);
        if (length > bytes.size() - at - kChunkFrame)
            return "a PNG chunk of " + std::to_string(length) + " bytes runs past the end";
        if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0) return {};
        at += kChunkFrame + length;
    }
    return "the PNG ends before its last chunk";
}

}  // namespace

std::shared_ptr<const Picture> decode_picture(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kMaxPictureBytes)
        return refuse(std::to_string(bytes.size()) + " bytes is more than the 16 MiB limit");
    // The header first: a picture of 60000 x 60000 pixels fits in a few
    // kilobytes and would take gigabytes once decoded.
    PictureHeader header = read_picture_header(bytes);
    if (!header.ok()) return refuse(header.error);
    if (too_large(header.width, header.height))
        return refuse(size_text(header.width, header.height) +
                      " is larger than 4096 pixels a side");

    if (header.format == PictureFormat::Png) {
        if (std::string problem = png_chunk_problem(bytes); !problem.empty())
            return refuse(problem);
    }

    init_picture_codecs();
    sdl::RWopsPtr rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!rw) return refuse(SDL_GetError());
    sdl::SurfacePtr decoded(header.format == PictureFormat::Png ? IMG_LoadPNG_RW(rw.get())
                                                                : IMG_LoadJPG_RW(rw.get()));
    if (!decoded) return refuse(std::string("cannot decode: ") + IMG_GetError());
    if (too_large(decoded->w, decoded->h) || decoded->w <= 0 || decoded->h <= 0)
        return refuse(size_text(decoded->w, decoded->h) + " is not a picture size we take");

    sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return refuse(std::string("cannot convert: ") + SDL_GetError());

    auto picture = std::make_shared<Picture>(rgba->w, rgba->h);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&picture->pixels[y * row], src + static_cast<std::size_t>(y) * rgba->pitch,
                    row);
    return picture;
}

bool save_png(const Picture& picture, const std::filesystem::path& path) {
    if (picture.empty()) {
        log_error("cannot write " + path.string() + ": the picture is empty");
        return false;
    }
    sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.pixels.data()), picture.width, picture.height, 32,
        picture.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        log_error("cannot write " + path.string() + ": " + SDL_GetError());
        return false;
    }
    init_picture_codecs();
    std::filesystem::path partial = path;
    partial += ".partial";
    if (IMG_SavePNG(surface.get(), partial.string().c_str()) != 0) {
        log_error("cannot write " + path.string() + ": " + IMG_GetError());
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        log_error("cannot write " + path.string() + ": " + ec.message());
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace engine
