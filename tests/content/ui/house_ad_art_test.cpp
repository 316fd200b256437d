/*
 * Draws house posters and icons in memory and checks their size, their opacity and that no two art
 * styles give the same pixels. It then writes the sample promotion tree into a temporary folder
 * and looks for the expected files there. The two tests share no state and can run in either
 * order.
 */
#include "content/ui/house_ad_art.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/promo/sample_promo_tree.h"
#include "platform/prefs/temp_folder.h"

namespace {

TEST(HouseAdArt, EachGameHasAPosterAndAnIconOfItsOwn) {
    std::vector<std::shared_ptr<const engine::Picture>> posters;
    // The last name matches no style; it must still give a poster, and one that differs from the
    // five before it.
    for (const char* art : {"racer", "siege", "zombie", "ninja", "soccer", "no such style"}) {
        SCOPED_TRACE(art);
        auto poster = content::draw_house_poster(art, {.title = "A Game"}, 320, 180);
        ASSERT_NE(poster, nullptr);
        EXPECT_EQ(poster->width, 320);
        EXPECT_EQ(poster->pixel(160, 90).a, 1);  // opaque all over
        // Six styles make 0+1+2+3+4+5 = 15 comparisons, one for each pair of posters.
        for (const auto& other : posters) EXPECT_NE(other->pixels, poster->pixels);
        posters.push_back(poster);
        auto icon = content::draw_house_icon(art, 64);
        EXPECT_EQ(icon->pixel(0, 0).a, 0);  // round corners
        EXPECT_EQ(icon->pixel(32, 32).a, 1);
    }
    auto portrait =
        content::draw_house_poster("ninja", {.title = "A Game With A Long Name"}, 180, 320);
    EXPECT_EQ(portrait->height, 320);
}

TEST(SamplePromoTree, WritesTheTextFilesAndEveryPicture) {
    testing_support::TempFolder out;
    std::string error;
    ASSERT_TRUE(content::make_sample_promo_tree(KRAVOK_SOURCE_DIR "/scripts/promo-server",
                                                out.path(), &error))
        << error;
    for (const char* file : {"inst/inst_links.html", "potrait/inst/inst_links.html",
                             "com.kravok.game/links.html", "geo.json", "inst/1.jpg", "inst/8.jpg",
                             "potrait/inst/8.jpg", "kravok-studio/neon-racer.jpg",
                             "kravok-studio/neon-racer.html", "kravok-arcade/sky-kicker.jpg"}) {
        EXPECT_TRUE(std::filesystem::exists(out.path() / file)) << file;
    }
    std::ifstream jpeg(out.path() / "inst/1.jpg", std::ios::binary);
    std::string head(3, '\0');
    // The string starts as three zero bytes, so a file too short to fill it fails the comparison
    // below.
    jpeg.read(head.data(), 3);
    EXPECT_EQ(head, "\xFF\xD8\xFF");
    EXPECT_FALSE(content::make_sample_promo_tree(out.path() / "nowhere", out.path(), &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
