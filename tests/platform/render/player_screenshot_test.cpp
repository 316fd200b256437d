// The player's own screenshots: asked for by F12 or the pad's Back with the
// right stick's press, written to the pictures folder under the time they were
// taken, and a notice saying where.
#include "platform/render/player_screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/input/pad_buttons.h"
#include "platform/input/sdl_input.h"
#include "platform/prefs/temp_folder.h"
#include "render_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace pad = engine::pad;

struct ShotWorld {
    explicit ShotWorld(fs::path pictures) {
        engine::SdlInputOptions in;
        in.read_pads = false;
        input = &world.add_service<engine::SdlInput>(in);
        world.expose_service_as<engine::Input>(*input);
        auto options = render_test::small_headless(320, 180);
        options.draw_every_frame = false;
        options.pictures_folder = std::move(pictures);
        display = &world.add_service<engine::Display>(options);
    }
    testing_support::TestWorld world;
    engine::SdlInput* input = nullptr;
    engine::Display* display = nullptr;
};

std::vector<fs::path> files_in(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) files.push_back(entry.path());
    return files;
}

TEST(PlayerScreenshot, F12WritesAPngInThePicturesFolderAndSaysWhere) {
    testing_support::TempFolder root;
    const fs::path pictures = root.path() / "Pictures" / "Kravok";  // made on first use
    ShotWorld shot(pictures);
    shot.world.run_frames(2);
    EXPECT_TRUE(files_in(pictures).empty());

    shot.input->script().tap(engine::Key::F12);
    shot.world.run_frames(2);
    const auto files = files_in(pictures);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".png");
    EXPECT_EQ(files[0].filename().string().rfind("kravok-", 0), 0u) << files[0];
    std::ifstream in(files[0], std::ios::binary);
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    auto picture = engine::decode_picture(bytes);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 320);
    ASSERT_EQ(shot.world.notices().posted().size(), 1u);
    EXPECT_EQ(shot.world.notices().posted()[0], "Screenshot saved: " + files[0].string());

    // A second shot in the same second gets a name of its own, and its
    // notice takes the first one's place (they piled up down the screen).
    shot.input->script().tap(engine::Key::F12);
    shot.world.run_frames(2);
    EXPECT_EQ(files_in(pictures).size(), 2u);
    EXPECT_EQ(shot.world.notices().posted().size(), 2u);
    const auto& shown = shot.world.notices().showing(shot.world.time().realtime_since_startup());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, shot.world.notices().posted()[1]);
}

TEST(PlayerScreenshot, ThePadTakesOneWithBackAndTheRightStickTogether) {
    testing_support::TempFolder root;
    ShotWorld shot(root.path());
    auto& script = shot.input->script();
    script.connect_pad(true);
    // Either button alone is a game button, not a screenshot.
    script.press_pad_button(pad::Back);
    shot.world.run_frames(2);
    script.release_pad_button(pad::Back);
    script.press_pad_button(pad::RightStick);
    shot.world.run_frames(2);
    EXPECT_TRUE(files_in(root.path()).empty());
    // Stick held in, Back goes down: a shot, one only while both stay held.
    script.press_pad_button(pad::Back);
    shot.world.run_frames(3);
    EXPECT_EQ(files_in(root.path()).size(), 1u);
}

TEST(PlayerScreenshot, WithNoPicturesFolderThePlayerIsToldNothingWasSaved) {
    testing_support::TempFolder root;
    // A file where the folder should be: nothing can be made there.
    const fs::path blocked = root.path() / "Pictures";
    std::ofstream(blocked) << "not a folder";
    for (const fs::path& folder : {fs::path(), blocked / "Kravok"}) {
        ShotWorld shot(folder);
        shot.input->script().tap(engine::Key::F12);
        shot.world.run_frames(2);
        ASSERT_EQ(shot.world.notices().posted().size(), 1u) << folder;
        EXPECT_EQ(shot.world.notices().posted()[0],
                  "Screenshot not saved: there is no pictures folder to save it in.");
    }
}

TEST(PlayerScreenshot, FileNamesCarryTheTimeAndNeverOverwrite) {
    testing_support::TempFolder root;
    const std::time_t christmas = 1798156800 + 2 * 3600 + 51 * 60 + 7;  // 2026-12-25 02:51:07
    const fs::path first = engine::player_screenshot_file(root.path(), christmas);
    EXPECT_EQ(first.filename(), "kravok-2026-12-25_02-51-07.png");
    std::ofstream(first) << "x";
    const fs::path second = engine::player_screenshot_file(root.path(), christmas);
    EXPECT_EQ(second.filename(), "kravok-2026-12-25_02-51-07-2.png");
    std::ofstream(second) << "x";
    EXPECT_EQ(engine::player_screenshot_file(root.path(), christmas).filename(),
              "kravok-2026-12-25_02-51-07-3.png");
}

}  // namespace
