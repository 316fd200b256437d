/*
 * Finds a picture's format and size from its leading bytes, without decoding any pixels.
 * read_picture_header chooses the reader by signature: PNG has its size at fixed places, while
 * JPEG has to be walked segment by segment. Each failure comes back through fail as a header with
 * `error` set.
 */
#include "platform/render/internal/picture_header.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// The caller must have checked that four bytes are there. Widening to unsigned before the shift
// keeps a first byte of 0x80 or more out of the sign bit.
std::uint32_t big_endian32(std::span<const std::uint8_t> b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
           (std::uint32_t{b[at + 2]} << 8) | std::uint32_t{b[at + 3]};
}

int big_endian16(std::span<const std::uint8_t> b, std::size_t at) {
    return (int{b[at]} << 8) | int{b[at + 1]};
}

PictureHeader fail(PictureFormat format, std::string why) {
    PictureHeader h;
    h.format = format;
    h.error = std::move(why);
    return h;
}

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

PictureHeader read_png(std::span<const std::uint8_t> b) {
    // The first chunk must be IHDR: length 13, then width and height.
    if (b.size() < 24) return fail(PictureFormat::Png, "truncated PNG header");
    // After the 8 signature bytes come the length at 8, the type at 12, the width at 16 and the
    // height at 20, which is why 24 bytes suffice.
    if (big_endian32(b, 8) != 13 || b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R')
        return fail(PictureFormat::Png, "PNG without an IHDR chunk");
    std::uint32_t w = big_endian32(b, 16), h = big_endian32(b, 20);
    if (w == 0 || h == 0) return fail(PictureFormat::Png, "PNG of zero size");
    PictureHeader out;
    out.format = PictureFormat::Png;
    // Anything past int range is far past every limit anyway.
    out.width = w > 0x7fffffffu ? 0x7fffffff : static_cast<int>(w);
    out.height = h > 0x7fffffffu ? 0x7fffffff : static_cast<int>(h);
    return out;
}

bool is_frame_marker(std::uint8_t m) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return m >= 0xc0 && m <= 0xcf && m != 0xc4 && m != 0xc8 && m != 0xcc;
}

PictureHeader read_jpeg(std::span<const std::uint8_t> b) {
    // Starts just past the two opening bytes. At the top of each round `at` must stand on the 0xff
    // before a marker.
    std::size_t at = 2;
    while (true) {
        if (at >= b.size()) return fail(PictureFormat::Jpeg, "JPEG ends before its frame header");
        if (b[at] != 0xff) return fail(PictureFormat::Jpeg, "broken JPEG segment");
        while (at < b.size() && b[at] == 0xff) ++at;  // fill bytes
        if (at >= b.size()) return fail(PictureFormat::Jpeg, "JPEG ends before its frame header");
        std::uint8_t marker = b[at++];
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) continue;  // no length
        // The end of the picture or the start of its scan data: a frame header has to come before
        // either.
        if (marker == 0xd9 || marker == 0xda)
            return fail(PictureFormat::Jpeg, "JPEG without a frame header");
        if (at + 2 > b.size()) return fail(PictureFormat::Jpeg, "truncated JPEG segment");
        int length = big_endian16(b, at);
        // The length counts its own two bytes, so less than 2 is impossible.
        if (length < 2) return fail(PictureFormat::Jpeg, "broken JPEG segment");
        if (is_frame_marker(marker)) {
            // Counted from `at`: length 0-1, precision 2, height 3-4, width 5-6, so seven bytes
            // are read. Height comes before width.
            if (length < 8 || at + 7 > b.size())
                return fail(PictureFormat::Jpeg, "truncated JPEG frame header");
            PictureHeader out;
            out.format = PictureFormat::Jpeg;
            out.height = big_endian16(b, at + 3);
            out.width = big_endian16(b, at + 5);
            if (out.width == 0 || out.height == 0)
                return fail(PictureFormat::Jpeg, "JPEG of zero size");
            return out;
        }
        // A length of 16 read at 4 leads to the next marker at 20. A jump past the end is caught
        // at the top of the loop.
        at += static_cast<std::size_t>(length);
    }
}

}  // namespace

PictureHeader read_picture_header(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return fail(PictureFormat::Unknown, "no bytes");
    if (bytes.size() >= kPngSignature.size() &&
        std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()))
        return read_png(bytes);
    // The third byte already belongs to the first marker, where read_jpeg begins.
    if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff)
        return read_jpeg(bytes);
    return fail(PictureFormat::Unknown, "not a PNG or JPEG picture");
}

}  // namespace engine
