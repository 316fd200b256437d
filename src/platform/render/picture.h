#pragma once
// Pictures on the CPU: RGBA8 pixels, row by row from the top. They come from
// downloaded or packaged JPEG/PNG bytes, or are drawn in code for content
// (see procedural_pictures.h and icons.h). The renderer turns them into
// textures on first use and forgets the texture when the picture is freed.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/math/color.h"

namespace engine {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, RGBA

    Picture() = default;
    // Filled with transparent black.
    Picture(int w, int h);

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y), origin top left. Out-of-range reads give clear.
    Color pixel(int x, int y) const;
    void set_pixel(int x, int y, Color c);
    std::uint32_t rgba(int x, int y) const;  // 0xRRGGBBAA
};

// Refusal limits for pictures from outside: a download larger than this or
// with a side longer than kMaxPictureSide is never decoded.
inline constexpr std::size_t kMaxPictureBytes = 16u * 1024u * 1024u;
inline constexpr int kMaxPictureSide = 4096;

// Decodes JPEG or PNG bytes. Garbage, other formats, truncated files and
// oversized pictures give nullptr and one log line saying why.
std::shared_ptr<const Picture> decode_picture(std::span<const std::uint8_t> bytes);

// Writes a PNG, replacing `path` only once the whole file is written.
// False (logged) when it cannot.
bool save_png(const Picture& picture, const std::filesystem::path& path);

}  // namespace engine
