// A recording read back: frame for frame the replayed input is the input
// the recorded run saw, and the saved progress it began from comes back.
#include "app/input_recorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "app/input_script.h"
#include "platform/input/sdl_input.h"
#include "platform/prefs/preferences_store.h"
#include "platform/prefs/temp_folder.h"
#include "support/test_world.h"

namespace {

// What the game can see of the input in one frame.
std::string seen(const engine::Input& in) {
    // Puts the frame's state into one string, always in the same order, so that two runs can be
    // compared frame by frame and a mismatch can be read in the test's output. Axes and positions
    // print with the stream's default six significant digits.
    std::ostringstream out;
    for (int k = 1; k < static_cast<int>(engine::Key::Count); ++k)
        if (in.key(static_cast<engine::Key>(k)))
            out << engine::key_name(static_cast<engine::Key>(k)) << ' ';
    for (int b = 0; b < 32; ++b)
        if (in.pad_button(b)) out << "pad" << b << ' ';
    out << "axes " << in.axis(engine::kAxisHorizontal) << ',' << in.axis(engine::kAxisVertical);
    if (in.interrupted()) out << " interrupted";
    for (const engine::Pointer& p : in.pointers())
        if (p.down || p.pressed)
            out << " finger" << p.id << '@' << p.position.x << ',' << p.position.y
                << (p.pressed ? "+" : "") << (p.released ? "-" : "");
    return out.str();
}

struct InputWorld {
    testing_support::TestWorld world;
    // Points at the service added to the world, so it must not be used after the world is gone.
    engine::SdlInput* input = nullptr;
    InputWorld() {
        engine::SdlInputOptions options;
        // Keeps a real pad plugged into the machine from mixing into the scripted input.
        options.read_pads = false;
        input = &world.add_service<engine::SdlInput>(options);
    }
};

TEST(InputRecorder, AReplayShowsTheGameTheInputOfEveryRecordedFrame) {
    testing_support::TempFolder folder;
    const std::string file = (folder.path() / "run.input").string();
    // What a player does, frame by frame, through the scripted input.
    const std::map<int, std::function<void(engine::ScriptedInput&)>> player = {
        {2, [](auto& s) { s.press(engine::Key::Right); }},
        {5, [](auto& s) { s.tap(engine::Key::Z); }},
        {6, [](auto& s) { s.tap(engine::Key::Z); }},  // a tap on the heels of a tap
        {8,
         [](auto& s) {
             s.connect_pad(true);
             s.press_pad_button(2);
             // A third has no exact decimal form, so the recording has to keep at least the digits
             // that seen() prints.
             s.set_axis(engine::kAxisHorizontal, 0.3333333f);
         }},
        {9,
         [](auto& s) {
             s.touch_down(1, {200.25f, 560});
         }},
        {11,
         [](auto& s) {
             s.touch_move(1, {240, 555.5f});
         }},
        {12,
         [](auto& s) {
             s.release(engine::Key::Right);
             s.interrupt();  // the window lost focus
         }},
        {13,
         [](auto& s) {
             s.touch_up(1);
             s.release_pad_button(2);
             s.set_axis(engine::kAxisHorizontal, 0);
         }},
    };
    std::vector<std::string> recorded;
    {
        // The recorder is destroyed at the end of this block, before the file is loaded, so the
        // read never meets a recording still in progress.
        InputWorld run;
        app::InputRecorder recorder(file);
        ASSERT_TRUE(recorder.ok());
        recorder.begin(7, 1280, 720, false, engine::PreferencesStore());
        // Runs three frames past the last action at 13, so the quiet end is compared as well.
        for (int frame = 1; frame <= 16; ++frame) {
            if (auto it = player.find(frame); it != player.end()) it->second(run.input->script());
            run.world.run_frames(1);
            // Recorded after the frame has run, so the recorder and seen() read the same state.
            // Recording before run_frames would pair each frame with the state left by the one
            // before.
            recorder.record(frame, 1.0f / 60, *run.input);
            recorded.push_back(seen(*run.input));
        }
    }
    std::string error;
    auto script = app::load_input_script(file, &error, nullptr);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->start.seed, 7u);
    // A fresh world, so the replay can get its input only from the file's events.
    InputWorld replay;
    app::InputScriptPlayer feed(std::move(script->events));
    for (int frame = 1; frame <= 16; ++frame) {
        // Fed before the frame runs, just as the player's actions were, so that each event takes
        // effect in the frame it was recorded for.
        feed.feed(replay.world.time().realtime_precise(), frame, replay.input->script());
        replay.world.run_frames(1);
        // Frames count from 1 and the list from 0: frame 1 is compared with recorded[0].
        EXPECT_EQ(seen(*replay.input), recorded[frame - 1]) << "frame " << frame;
    }
}

TEST(InputRecorder, TheSavedProgressARunBeganFromIsWrittenFirst) {
    testing_support::TempFolder folder;
    const std::string file = (folder.path() / "run.input").string();
    engine::PreferencesStore prefs;
    prefs.set_int("total_coins", 250);
    prefs.set_float("sound volume", 0.3f);
    // The spaces and the # must come back as part of the value, not as separators or the start of
    // a comment.
    prefs.set_string("country", "Pakistan # with spaces");
    {
        app::InputRecorder recorder(file);
        // No frame is recorded here: the starting state has to reach the file from begin() alone.
        recorder.begin(1, 800, 480, true, prefs);
    }
    auto script = app::load_input_script(file, nullptr, nullptr);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->start.window, std::make_pair(800, 480));
    EXPECT_EQ(script->start.development_build, true);
    // Compares the whole store, so a lost or an extra entry fails as well as a changed value.
    EXPECT_EQ(script->start.prefs, prefs.snapshot());
}

}  // namespace
