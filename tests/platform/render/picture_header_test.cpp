// Reading a picture's format and size before decoding it.
#include "platform/render/internal/picture_header.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Lays out 33 bytes: signature, chunk length, chunk type, width, height, then nine zeros. The
// length and type are parameters so that the refusal cases can break one of them and leave the
// rest well formed.
Bytes png_header(std::uint32_t w, std::uint32_t h, std::uint32_t chunk_length = 13,
                 const char* type = "IHDR") {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto be32 = [&](std::uint32_t v) {
        // PNG numbers are big-endian, so the top byte goes first: 640 is pushed as 00 00 02 80.
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
    };
    be32(chunk_length);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(type[i]));
    be32(w);
    be32(h);
    // Five of these bytes fill up the 13 of IHDR after the two sizes, and four take the place of
    // its checksum, which is not worked out here.
    for (int i = 0; i < 9; ++i) b.push_back(0);
    return b;
}

// SOI, an APP0 segment, then a baseline frame header.
Bytes jpeg_header(int w, int h) {
    Bytes b = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x04, 'J', 'F'};
    // The length 0x0b is 11 and counts its own two bytes: 2 + 1 for the sample depth + 2 + 2 for
    // the sizes + 1 component count + 3 for that component. Height comes before width, each high
    // byte first, so 600 is 02 58.
    Bytes sof = {0xff,
                 0xc0,
                 0x00,
                 0x0b,
                 0x08,
                 static_cast<std::uint8_t>(h >> 8),
                 static_cast<std::uint8_t>(h),
                 static_cast<std::uint8_t>(w >> 8),
                 static_cast<std::uint8_t>(w),
                 0x01,
                 0x01,
                 0x11,
                 0x00};
    b.insert(b.end(), sof.begin(), sof.end());
    return b;
}

TEST(PictureHeader, ReadsPngAndJpegSizes) {
    auto png = engine::read_picture_header(png_header(640, 480));
    ASSERT_TRUE(png.ok()) << png.error;
    EXPECT_EQ(png.format, engine::PictureFormat::Png);
    EXPECT_EQ(png.width, 640);
    EXPECT_EQ(png.height, 480);

    auto jpeg = engine::read_picture_header(jpeg_header(1024, 600));
    ASSERT_TRUE(jpeg.ok()) << jpeg.error;
    EXPECT_EQ(jpeg.format, engine::PictureFormat::Jpeg);
    EXPECT_EQ(jpeg.width, 1024);
    EXPECT_EQ(jpeg.height, 600);
}

TEST(PictureHeader, JpegSkipsFillBytesAndMarkersWithoutLength) {
    Bytes b = {0xff, 0xd8, 0xff, 0xff, 0xff, 0xd0};  // fill bytes, then a restart marker
    Bytes rest = jpeg_header(33, 44);
    // Leaves out the second SOI. The restart marker has no length field: a reader that looked for
    // one would take the next marker, ff e0, as a length of 65504.
    b.insert(b.end(), rest.begin() + 2, rest.end());
    auto h = engine::read_picture_header(b);
    ASSERT_TRUE(h.ok()) << h.error;
    EXPECT_EQ(h.width, 33);
    EXPECT_EQ(h.height, 44);
}

TEST(PictureHeader, HugeSizesAreReportedNotWrapped) {
    // As a signed 32-bit number this width would be -1, which passes a check for being too large,
    // so the reported width has to stay above the limit.
    auto h = engine::read_picture_header(png_header(0xffffffffu, 5));
    ASSERT_TRUE(h.ok());
    EXPECT_GT(h.width, 4096);
}

struct Malformed {
    std::string name;
    Bytes bytes;
    // A part of the expected message, looked up with find, so the wording around it may change.
    std::string error;
};

TEST(PictureHeader, MalformedInputsAreRefusedWithAReason) {
    Bytes jpeg_sos_first = {0xff, 0xd8, 0xff, 0xda, 0x00, 0x08, 0, 0, 0, 0, 0, 0};
    Bytes jpeg_short_length = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x01};
    // The frame header claims 17 bytes, but the data stops halfway through the height.
    Bytes jpeg_cut_frame = {0xff, 0xd8, 0xff, 0xc0, 0x00, 0x11, 0x08, 0x00};
    Bytes jpeg_zero = jpeg_header(0, 10);
    // A length of 2 is an empty segment, so the next marker should start at 0x12, which is not
    // 0xff.
    Bytes jpeg_no_marker = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x02, 0x12, 0x34};
    Bytes jpeg_runs_off = {0xff, 0xd8, 0xff, 0xe0, 0x7f, 0xff, 0x00};
    Bytes jpeg_end = {0xff, 0xd8, 0xff, 0xd9};
    Bytes png_cut = png_header(10, 10);
    // 8 signature + 4 length + 4 type + 4 width make 20, so the cut falls just before the height.
    png_cut.resize(20);
    const std::vector<Malformed> cases = {
        {"empty", {}, "no bytes"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG or JPEG"},
        {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "not a PNG or JPEG"},
        {"png signature only", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}, "truncated PNG"},
        {"png cut in IHDR", png_cut, "truncated PNG"},
        {"png other first chunk", png_header(10, 10, 13, "IDAT"), "without an IHDR"},
        {"png wrong IHDR length", png_header(10, 10, 12), "without an IHDR"},
        {"png zero width", png_header(0, 10), "zero size"},
        {"jpeg soi only", {0xff, 0xd8, 0xff}, "ends before its frame header"},
        {"jpeg scan before frame", jpeg_sos_first, "without a frame header"},
        {"jpeg end before frame", jpeg_end, "without a frame header"},
        {"jpeg length below two", jpeg_short_length, "broken JPEG segment"},
        {"jpeg cut frame header", jpeg_cut_frame, "truncated JPEG frame"},
        {"jpeg zero size", jpeg_zero, "zero size"},
        {"jpeg garbage after segment", jpeg_no_marker, "broken JPEG segment"},
        {"jpeg segment runs off the end", jpeg_runs_off, "ends before its frame header"},
    };
    for (const Malformed& c : cases) {
        auto h = engine::read_picture_header(c.bytes);
        EXPECT_FALSE(h.ok()) << c.name;
        EXPECT_NE(h.error.find(c.error), std::string::npos) << c.name << ": " << h.error;
    }
}

}  // namespace
