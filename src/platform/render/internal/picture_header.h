#pragma once
// Reads a picture's format and size from its first bytes, without decoding
// it, so a huge picture is refused before any memory is spent on it.

#include <cstdint>
#include <span>
#include <string>

namespace engine {

enum class PictureFormat { Unknown, Png, Jpeg };

struct PictureHeader {
    PictureFormat format = PictureFormat::Unknown;
    int width = 0;
    int height = 0;
    // Empty when the header was read; otherwise what is wrong with it.
    std::string error;

    bool ok() const { return error.empty(); }
};

PictureHeader read_picture_header(std::span<const std::uint8_t> bytes);

}  // namespace engine
