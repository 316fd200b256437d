// Decoding outside pictures (refusing what is broken or too big), writing
// PNGs, and the pictures drawn in code.
#include "platform/render/picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/icons.h"
#include "platform/render/procedural_pictures.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// Only builds a path and creates nothing. The process id keeps test programs running at the same
// time off each other's files; within one process the same name gives the same path again.
fs::path temp_file(const std::string& name) {
    return fs::temp_directory_path() / ("kravok_render_" + std::to_string(::getpid()) + "_" + name);
}

// Stream buffer iterators copy each byte as it is, white space included. A file that cannot be
// opened gives an empty vector, not an error.
Bytes read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Neighbours differ in both colour and alpha, opaque red beside half-clear blue, so a swapped
// channel, a shifted row or a lost alpha changes the pixels.
engine::Picture checker(int w, int h) {
    engine::Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.set_pixel(x, y, (x + y) % 2 ? engine::Color(1, 0, 0) : engine::Color(0, 0, 1, 0.5f));
    return p;
}

// Encodes by way of a file, because save_png writes to a path. The file is removed before
// returning, so tests can use the one name in turn.
Bytes png_bytes(const engine::Picture& p) {
    fs::path file = temp_file("encode.png");
    EXPECT_TRUE(engine::save_png(p, file));
    Bytes b = read_file(file);
    fs::remove(file);
    return b;
}

TEST(Picture, PngRoundTripKeepsEveryPixel) {
    engine::Picture original = checker(7, 5);
    auto decoded = engine::decode_picture(png_bytes(original));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width, 7);
    EXPECT_EQ(decoded->height, 5);
    // PNG loses nothing, and the colours were already rounded to bytes when set, so the buffers
    // can be compared exactly.
    EXPECT_EQ(decoded->pixels, original.pixels);
}

TEST(Picture, DecodesJpeg) {
    // One flat colour, which JPEG's lossy compression hardly changes; a pattern would need a much
    // wider tolerance below.
    engine::Picture p(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) p.set_pixel(x, y, engine::Color(0.2f, 0.6f, 0.9f));
    // The surface borrows the pixels of p without copying them, so p has to outlive it. The pitch
    // is 16 pixels * 4 bytes = 64.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(p.pixels.data(), 16, 8, 32, 64, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    fs::path file = temp_file("photo.jpg");
    ASSERT_EQ(IMG_SaveJPG(s, file.string().c_str(), 90), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    auto decoded = engine::decode_picture(read_file(file));
    fs::remove(file);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width, 16);
    EXPECT_EQ(decoded->height, 8);
    engine::Color c = decoded->pixel(8, 4);
    EXPECT_NEAR(c.b, 0.9f, 0.05f);
    // JPEG stores no alpha, so the decoded picture has to come out opaque.
    EXPECT_NEAR(c.a, 1.0f, 1e-6f);
}

TEST(Picture, BadBytesAreRefusedWithOneLogLine) {
    // The offsets below follow PNG's layout: the width is at 16 to 19, the height at 20 to 23, the
    // header's checksum at 29 to 32, the next chunk's length at 33 to 36, its type at 37 to 40 and
    // its data from 41.
    Bytes good = png_bytes(checker(32, 32));
    Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    Bytes corrupt = good;
    // Starts on the last letter of the second chunk's type and goes on to the end of the file, so
    // the chunk structure is damaged along with the pixel data.
    for (std::size_t i = 40; i < corrupt.size(); i += 7) corrupt[i] ^= 0x5a;
    Bytes corrupt_data = good;  // the chunks whole, the compressed pixels not
    for (std::size_t i = 43; i < 53; ++i) corrupt_data[i] ^= 0x5a;
    Bytes huge_claim = good;
    huge_claim[16] = 0, huge_claim[17] = 0, huge_claim[18] = 0x13,
    huge_claim[19] = 0x88;  // 5000 wide
    // One byte over the limit and all zeros. The reason expected is the size, not the unknown
    // format, so the size has to be checked first.
    Bytes oversized(engine::kMaxPictureBytes + 1, 0);
    // Found by fuzzing: the chunk after the header claims 1.5 GB; the
    // decoder checksummed that much memory before giving up.
    Bytes long_chunk = good;
    // 0x5d000017 is 1560281111, the number the expected message quotes.
    long_chunk[33] = 0x5d, long_chunk[34] = 0, long_chunk[35] = 0, long_chunk[36] = 0x17;
    Bytes at_limit_side = good;
    // 0x1001 is 4097, one more than the largest side allowed. The two higher bytes are already
    // zero in a picture 32 wide.
    at_limit_side[18] = 0x10, at_limit_side[19] = 0x01;  // 4097 wide
    struct Case {
        const char* name;
        const Bytes& bytes;
        const char* reason;
    };
    Bytes empty, garbage = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'};
    // The cases hold references to the byte vectors above, so those have to stay alive and
    // unchanged until the loop ends.
    const Case cases[] = {
        {"empty", empty, "no bytes"},
        {"garbage", garbage, "not a PNG or JPEG"},
        {"truncated", truncated, "runs past the end"},
        {"a chunk longer than the file", long_chunk, "a PNG chunk of 1560281111 bytes runs past"},
        {"corrupt", corrupt, "the PNG ends before its last chunk"},
        {"corrupt pixel data", corrupt_data, "cannot decode"},
        {"5000 pixels wide", huge_claim, "larger than 4096"},
        {"4097 pixels wide", at_limit_side, "larger than 4096"},
        {"over 16 MiB", oversized, "16 MiB"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so the count of one refusal line is not mixed with the
        // lines of earlier cases.
        engine::LogCapture log;
        EXPECT_EQ(engine::decode_picture(c.bytes), nullptr) << c.name;
        EXPECT_EQ(log.count("picture refused"), 1) << c.name;
        EXPECT_TRUE(log.contains(c.reason))
            << c.name << ": " << (log.records().empty() ? "" : log.records()[0].text);
    }
}

// The magic bytes choose the decoder, and no other decoder gets a look: a
// JPEG header in front of another format's body (here a vector
// picture that would be drawn at any size it names) is not a picture.
TEST(Picture, ABodyOfAnotherFormatBehindAPictureHeaderIsRefused) {
    const std::string svg_body =
        "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
        "<rect width='64' height='64' fill='red'/></svg>";
    // SOI, then a frame header naming 257 x 257 pixels, so the size check
    // passes; no zero byte, so a content sniffer reads on into the body.
    Bytes bytes = {0xff, 0xd8, 0xff, 0xc0, 0x01, 0x01, 0x08, 0x01, 0x01, 0x01, 0x01};
    bytes.insert(bytes.end(), svg_body.begin(), svg_body.end());
    engine::LogCapture log;
    EXPECT_EQ(engine::decode_picture(bytes), nullptr);
    // This reason, and not one about format or size, shows that the header was accepted and the
    // JPEG decoder itself turned the body down.
    EXPECT_TRUE(log.contains("cannot decode"))
        << (log.records().empty() ? "" : log.records()[0].text);
}

TEST(Picture, SavePngToAMissingFolderFailsAndLeavesNothing) {
    engine::LogCapture log;
    // The folder is only named, never made, and save_png is expected to fail, not to create it.
    fs::path file = temp_file("no_such_folder") / "shot.png";
    EXPECT_FALSE(engine::save_png(checker(4, 4), file));
    EXPECT_TRUE(log.contains("cannot write"));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(engine::save_png(engine::Picture{}, temp_file("empty.png")));
}

TEST(Picture, PixelAccessOutsideIsClearAndIgnored) {
    engine::Picture p(2, 2);
    // In a 2 x 2 picture, clamping this position would paint (1, 1), which is why that pixel is
    // checked at the end. The write at x = -1 would land just before the first pixel if it were
    // not ignored.
    p.set_pixel(5, 5, engine::Color::white());
    p.set_pixel(-1, 0, engine::Color::white());
    EXPECT_EQ(p.pixel(5, 5), engine::Color::clear());
    EXPECT_EQ(p.rgba(1, 1), 0u);
}

TEST(ProceduralPictures, ShapesHaveTheirColoursWhereExpected) {
    auto solid = engine::make_solid_picture(4, 3, engine::Color(1, 0, 0));
    // The packed value reads red, green, blue, alpha from the high byte down; (3, 2) is the last
    // pixel of the 4 x 3 picture.
    EXPECT_EQ(solid->rgba(3, 2), 0xff0000ffu);

    // Eleven rows put row 5 exactly halfway, 5 / 10, and let the first and last rows have the pure
    // end colours.
    auto gradient =
        engine::make_gradient_picture(2, 11, engine::Color::black(), engine::Color::white());
    EXPECT_EQ(gradient->rgba(0, 0), 0x000000ffu);
    EXPECT_EQ(gradient->rgba(0, 10), 0xffffffffu);
    EXPECT_NEAR(gradient->pixel(0, 5).r, 0.5f, 0.01f);

    auto panel =
        engine::make_rounded_panel(40, 20, 8, engine::Color::white(), engine::Color::black(), 2);
    EXPECT_LT(panel->pixel(0, 0).a, 0.05f);       // the corner is cut round
    EXPECT_EQ(panel->rgba(20, 10), 0xffffffffu);  // filled inside
    EXPECT_LT(panel->pixel(20, 0).r, 0.2f);       // the border on the top edge
    EXPECT_GT(panel->pixel(20, 0).a, 0.9f);

    auto ring = engine::make_disc_picture(32, engine::Color::white(), 4);
    // The middle of the ring is open, while (16, 1) lies about 14.5 pixels from the centre, within
    // the 4-pixel band at the rim.
    EXPECT_LT(ring->pixel(16, 16).a, 0.05f);
    EXPECT_GT(ring->pixel(16, 1).a, 0.9f);
}

// A screen asks for many panels alike; each look is painted once.
TEST(ProceduralPictures, ThePanelsOfOneLookShareOnePicture) {
    using engine::Color;
    auto first = engine::make_rounded_panel(60, 30, 8, Color(0.2f, 0.4f, 0.6f));
    // Compares the pointers, not the pixels: a second panel painted alike would fail.
    EXPECT_EQ(engine::make_rounded_panel(60, 30, 8, Color(0.2f, 0.4f, 0.6f)), first);
    // Each of these changes the width, the corner radius, the colour or the border. If the lookup
    // left that one out, it would hand back the first panel.
    for (const auto& other :
         {engine::make_rounded_panel(61, 30, 8, Color(0.2f, 0.4f, 0.6f)),
          engine::make_rounded_panel(60, 30, 9, Color(0.2f, 0.4f, 0.6f)),
          engine::make_rounded_panel(60, 30, 8, Color(0.2f, 0.4f, 0.7f)),
          engine::make_rounded_panel(60, 30, 8, Color(0.2f, 0.4f, 0.6f), Color::white(), 2)}) {
        EXPECT_NE(other, first);
    }
    EXPECT_EQ(engine::make_rounded_panel(60, 30, 8, Color(0.2f, 0.4f, 0.6f), Color::white(), 2)
                  ->rgba(30, 0),
              0xffffffffu)
        << "the bordered one has its border";
}

TEST(ProceduralPictures, DiscsAndIconsOfOneLookShareOnePicture) {
    using engine::Color;
    using engine::IconGlyph;
    auto disc = engine::make_disc_picture(40, Color::white());
    EXPECT_EQ(engine::make_disc_picture(40, Color::white()), disc);
    // The ring's thickness, the size and the colour each have to tell one disc from another.
    EXPECT_NE(engine::make_disc_picture(40, Color::white(), 4), disc);
    EXPECT_NE(engine::make_disc_picture(41, Color::white()), disc);
    EXPECT_NE(engine::make_disc_picture(40, Color(1, 0, 0)), disc);

    auto star = engine::make_icon(IconGlyph::Star, 48);
    EXPECT_EQ(engine::make_icon(IconGlyph::Star, 48), star);
    EXPECT_NE(engine::make_icon(IconGlyph::Coin, 48), star);
    EXPECT_NE(engine::make_icon(IconGlyph::Star, 49), star);
    EXPECT_NE(engine::make_icon(IconGlyph::Star, 48, Color(1, 0, 0)), star);
    // Sizes are clamped before they are compared: 1 and 2 both ask for 8.
    EXPECT_EQ(engine::make_icon(IconGlyph::Star, 1), engine::make_icon(IconGlyph::Star, 2));
}

TEST(ProceduralPictures, SizesAreClampedToWhatAPictureMayBe) {
    // Both ends of the clamp in one call: 100000 comes down to the largest side, and -5 comes up
    // to 1.
    EXPECT_EQ(engine::make_solid_picture(100000, -5, engine::Color::white())->width,
              engine::kMaxPictureSide);
    EXPECT_EQ(engine::make_solid_picture(100000, -5, engine::Color::white())->height, 1);
    EXPECT_EQ(engine::make_icon(engine::IconGlyph::Star, 1)->width, 8);
}

TEST(Icons, EveryGlyphDrawsInsideItsMargin) {
    // Count stands after the last glyph, so a glyph added before it is tested without a change
    // here.
    for (int i = 0; i < static_cast<int>(engine::IconGlyph::Count); ++i) {
        auto g = static_cast<engine::IconGlyph>(i);
        auto icon = engine::make_icon(g, 48);
        int covered = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) covered += icon->pixel(x, y).a > 0.5f;
        // With 48 * 48 = 2304 pixels, the bounds are 115 and 1728: a glyph that draws next to
        // nothing fails the first, one that floods its square the second.
        EXPECT_GT(covered, 48 * 48 / 20) << engine::icon_name(g);
        EXPECT_LT(covered, 48 * 48 * 3 / 4) << engine::icon_name(g);
        // Exactly zero, not merely faint: even a soft edge must not reach the corner.
        EXPECT_EQ(icon->pixel(0, 0).a, 0.0f) << engine::icon_name(g);
        EXPECT_NE(engine::icon_name(g), "unknown");
    }
}

}  // namespace
