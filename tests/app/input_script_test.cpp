// The input script of --input-script: what each line means, the line-named
// errors of malformed scripts, and events landing in the frames they are
// due in through a real input service.
#include "app/input_script.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/command_line.h"
#include "platform/input/sdl_input.h"
#include "support/test_world.h"

namespace {

using app::ScriptedEvent;
using Kind = ScriptedEvent::Kind;

// The touch_up line comes first in the text but is due at 2.0 s, so it must end up at index 9,
// with only focus_lost at 2.5 s behind it. The lines also vary in form on purpose: a CRLF ending,
// a doubled blank, a trailing comment and a tab after the time all have to parse alike.
TEST(InputScript, ReadsEveryKindOfEventInTimeOrder) {
    std::string error;
    auto events = app::parse_input_script(
        "# a comment line\n"
        "\n"
        "2.0 touch_up 1\r\n"
        "0.5  press right   # walk\n"
        "1 tap space\n"
        "1 release right\n"
        "1.5\tpad_press 3\n"
        "1.6 pad_release 3\n"
        "1.7 axis horizontal -0.5\n"
        "1.8 axis vertical 1\n"
        "1.9 touch_down 1 200 560.5\n"
        "1.95 touch_move 1 240 560\n"
        "2.5 focus_lost\n",
        &error);
    ASSERT_TRUE(events) << error;
    // Thirteen lines less the comment and the blank one leave eleven events. This is an ASSERT
    // because the checks below index up to e[10].
    ASSERT_EQ(events->events.size(), 11u);
    const auto& e = events->events;
    EXPECT_EQ(e[0].kind, Kind::Press);
    EXPECT_EQ(e[0].key, engine::Key::Right);
    EXPECT_DOUBLE_EQ(e[0].at, 0.5);
    // Same second: file order.
    EXPECT_EQ(e[1].kind, Kind::Tap);
    EXPECT_EQ(e[1].key, engine::Key::Space);
    EXPECT_EQ(e[2].kind, Kind::Release);
    EXPECT_EQ(e[3].kind, Kind::PadPress);
    EXPECT_EQ(e[3].number, 3);
    EXPECT_EQ(e[5].kind, Kind::Axis);
    EXPECT_EQ(e[5].axis, engine::kAxisHorizontal);
    EXPECT_FLOAT_EQ(e[5].value, -0.5f);
    EXPECT_EQ(e[6].axis, engine::kAxisVertical);
    EXPECT_EQ(e[7].kind, Kind::TouchDown);
    EXPECT_FLOAT_EQ(e[7].position.x, 200);
    EXPECT_FLOAT_EQ(e[7].position.y, 560.5f);
    EXPECT_EQ(e[9].kind, Kind::TouchUp) << "sorted by time, not by line";
    EXPECT_EQ(e[10].kind, Kind::FocusLost);
}

TEST(InputScript, ARecordingSaysHowItsRunBeganAndTimesEventsByFrame) {
    std::string error;
    auto script = app::parse_input_script(
        "seed 18446744073709551615\n"
        "window 800x480\n"
        "build player\n"
        "pref int total_coins 250\n"
        "pref float sound%20volume 0.25\n"
        "pref string country Pakistan%23%0A\n"
        "pref string empty %\n"
        "@1 step 0.0166666675\n"
        "@30 step 0.02\n"
        "@12 release z\n"
        "@2 press z\n"
        "0.5 tap x\n",
        &error);
    ASSERT_TRUE(script) << error;
    const app::RunStart& start = script->start;
    // This is 2^64 - 1, the largest value 64 bits hold, so a seed read through a signed integer or
    // a double would not come back equal.
    EXPECT_EQ(start.seed, 18446744073709551615ull);
    EXPECT_EQ(start.window, std::make_pair(800, 480));
    EXPECT_EQ(start.development_build, false);
    ASSERT_EQ(start.prefs.size(), 4u);
    EXPECT_EQ(start.prefs[0].second, engine::PrefValue(std::int32_t{250}));
    // A key is escaped like a value: a bare space would end the word, so it is written as %20.
    EXPECT_EQ(start.prefs[1].first, "sound volume");
    EXPECT_EQ(start.prefs[1].second, engine::PrefValue(0.25f));
    // %23 is '#' and %0A a newline. Written raw, the first would start a comment and the second
    // would end the line.
    EXPECT_EQ(start.prefs[2].second, engine::PrefValue(std::string("Pakistan#\n")));
    // A lone % stands for the empty string, which would otherwise leave no word on the line to
    // read.
    EXPECT_EQ(start.prefs[3].second, engine::PrefValue(std::string()));
    // Step lines go into the start record and not among the events, so the two of them do not
    // count towards the three events below.
    ASSERT_EQ(start.steps.size(), 2u);
    EXPECT_EQ(start.steps[1].frame, 30);
    EXPECT_FLOAT_EQ(start.steps[1].seconds, 0.02f);
    // Seconds-timed events first, then frame-timed ones in frame order.
    ASSERT_EQ(script->events.size(), 3u);
    EXPECT_EQ(script->events[0].kind, Kind::Tap);
    // The script gives the release at @12 before the press at @2, and sorting puts the press
    // first. Events may stand in any order, whereas step lines must already be in frame order.
    EXPECT_EQ(script->events[1].frame, 2);
    EXPECT_EQ(script->events[2].frame, 12);
}

TEST(InputScript, AnyTextSurvivesTheWordEscapeOfARecording) {
    // The last text holds a NUL, so its length of 4 is passed explicitly; without it the string
    // would end before its first byte and only repeat the empty case.
    for (std::string text :
         {std::string(""), std::string("plain_word-1.5"),
          std::string("two words # and a comment\r\n"), std::string("\0\x7f\xff%", 4)}) {
        const std::string word = app::escape_script_word(text);
        // A script line is split at blanks and cut at '#', so an escaped word may hold none of
        // these characters.
        EXPECT_EQ(word.find_first_of(" \t#\r\n"), std::string::npos) << word;
        EXPECT_EQ(app::unescape_script_word(word), text) << word;
    }
    // An escape needs two hex digits. "%4" has one, and "%-1" has two characters after the percent
    // sign, but a number parser that accepts a sign would wrongly take them.
    EXPECT_FALSE(app::unescape_script_word("%4"));
    EXPECT_FALSE(app::unescape_script_word("%-1"));
}

TEST(InputScript, AnEmptyScriptHasNoEvents) {
    std::string error;
    auto events = app::parse_input_script("# nothing yet\n\n   \n", &error);
    // A script without events is still a success: the result is set and merely holds an empty
    // list, unlike the unset result of a malformed script.
    ASSERT_TRUE(events) << error;
    EXPECT_TRUE(events->events.empty());
}

// The text is a std::string and not a C string so that a case can carry a NUL byte. The name
// becomes the end of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct Malformed {
    const char* name;
    std::string text;
    const char* message;
};

class InputScriptMalformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(InputScriptMalformed, IsRefusedWithTheLineAndTheProblem) {
    std::string error;
    EXPECT_FALSE(app::parse_input_script(GetParam().text, &error));
    // The message is only a fragment to look for, so a case can leave out the line number or the
    // rest of the wording.
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptMalformed,
    ::testing::Values(
        Malformed{"no_time", "press right\n", "line 1: expected a time"},
        Malformed{"negative_time", "0 tap z\n-1 tap z\n", "line 2: expected a time"},
        Malformed{"time_not_finite", "inf tap z\n", "expected a time"},
        Malformed{"time_too_far", "1e12 tap z\n", "expected a time"},
        Malformed{"time_only", "\n\n3.5\n", "line 3: expected an event"},
        Malformed{"unknown_event", "1 punch\n", "unknown event 'punch'"},
        Malformed{"unknown_key", "1 press rightt\n", "unknown key 'rightt'"},
        Malformed{"key_missing", "1 tap\n", "expected a key name"},
        Malformed{"extra_word", "1 tap z x\n", "expected a key name"},
        Malformed{"pad_button_too_big", "1 pad_press 40\n", "pad button from 0 to 31"},
        Malformed{"pad_button_word", "1 pad_release a\n", "pad button"},
        Malformed{"axis_unknown", "1 axis sideways 1\n", "unknown axis 'sideways'"},
        Malformed{"axis_out_of_range", "1 axis horizontal 2\n", "value from -1 to 1"},
        Malformed{"touch_finger_out_of_range", "1 touch_down 12 10 10\n", "finger id from 0"},
        Malformed{"touch_missing_position", "1 touch_move 0 10\n", "finger id and a position"},
        Malformed{"touch_far_away", "1 touch_down 0 1e9 10\n", "far outside"},
        Malformed{"touch_up_word", "1 touch_up one\n", "finger id"},
        Malformed{"focus_lost_word", "1 focus_lost now\n", "nothing after 'focus_lost'"},
        Malformed{"nul_in_number", std::string("1\0 tap z\n", 9), "expected a time"},
        Malformed{"frame_zero", "@0 tap z\n", "expected a frame from @1"},
        Malformed{"frame_word", "@one tap z\n", "expected a frame"},
        Malformed{"step_in_seconds", "1 step 0.02\n", "goes with a frame"},
        Malformed{"step_too_long", "@5 step 3\n", "above 0 and at most 1"},
        Malformed{"steps_out_of_order", "@5 step 0.02\n@3 step 0.03\n", "in frame order"},
        Malformed{"seed_word", "seed lucky\n", "'seed' and a whole number"},
        Malformed{"window_tiny", "window 10x10\n", "a size such as"},
        Malformed{"build_unknown", "build nightly\n", "'build' and player or development"},
        Malformed{"pref_kind", "pref bool sound 1\n", "unknown kind 'bool'"},
        Malformed{"pref_int_word", "pref int total_coins many\n", "whole number for 'total_coins'"},
        Malformed{"pref_bad_escape", "pref string country Pak%4\n", "%XX-escaped"},
        Malformed{"pref_short", "pref int total_coins\n", "a key and a value"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The unreadable flag tells a file that could not be read from one that was read but holds a bad
// line.
TEST(InputScript, AMissingFileIsUnreadableAndABrokenOneNamesItself) {
    std::string error;
    bool unreadable = false;
    EXPECT_FALSE(app::load_input_script("/no/such/kravok/script", &error, &unreadable));
    EXPECT_TRUE(unreadable);
    EXPECT_NE(error.find("cannot read"), std::string::npos);

    const auto path = std::filesystem::temp_directory_path() / "kravok_broken_script.input";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader opens the file.
    std::ofstream(path) << "0.5 press nowhere\n";
    EXPECT_FALSE(app::load_input_script(path.string(), &error, &unreadable));
    // The flag is still true from the missing file above, so this passes only if the loader clears
    // it itself.
    EXPECT_FALSE(unreadable);
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    std::filesystem::remove(path);
}

// Only a regular file below the cap is read: a directory, a FIFO nobody
// writes to and an endless device are unreadable at once, not read.
TEST(InputScript, WhatIsNoRegularFileIsUnreadableAtOnce) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("kravok_script_kinds_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto fifo = folder / "fifo.input";
    // A plain blocking open for reading waits until some process opens the other end. None does
    // here, so a loader that opened the path that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {folder.string(), fifo.string(), std::string("/dev/zero")}) {
        std::string error;
        bool unreadable = false;
        EXPECT_FALSE(app::load_input_script(path, &error, &unreadable)) << path;
        EXPECT_TRUE(unreadable) << path;
        EXPECT_NE(error.find("cannot read the input script"), std::string::npos) << error;
    }
    std::filesystem::remove_all(folder);
}

// Words of a broken script reach the terminal quoted: control characters
// escaped, a huge word cut short.
TEST(InputScript, ErrorsQuoteTheScriptsWordsSafely) {
    std::string error;
    // The bytes are an escape sequence that clears a terminal, followed by a bell. The doubled
    // backslashes below look for the visible text \x1b and \x07 in place of the raw bytes.
    EXPECT_FALSE(app::parse_input_script("0.5 press \x1b[2J\x07\n", &error));
    EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
    EXPECT_NE(error.find("\\x1b[2J\\x07"), std::string::npos) << error;

    // The long word stands where an event name belongs. The message has to stay below 400 bytes
    // and still tell the word's full size.
    EXPECT_FALSE(app::parse_input_script("0.5 " + std::string(5'000'000, 'w') + "\n", &error));
    EXPECT_LT(error.size(), 400u);
    EXPECT_NE(error.find("(5000000 bytes)"), std::string::npos);
}

TEST(InputScript, TheFlagNamesTheFile) {
    std::vector<std::string_view> args = {"--input-script", "run.input"};
    auto r = app::parse_command_line(args);
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->input_script, "run.input");
    // The flag without a file name after it is an error, so no options come back.
    std::vector<std::string_view> bare = {"--input-script"};
    EXPECT_FALSE(app::parse_command_line(bare).options);
}

// A real input service, fed as the game loop feeds it.
struct ScriptedRun {
    testing_support::TestWorld world;
    engine::SdlInput* input = nullptr;
    ScriptedRun() {
        engine::SdlInputOptions in;
        // Pad reading is off, yet the scripted pad_press must still show up as button 2 in the
        // test below.
        in.read_pads = false;
        input = &world.add_service<engine::SdlInput>(in);
    }
    // Raised before each feed, so the first frame is number 1, as in a script's @1.
    int frames = 0;
    void frame(app::InputScriptPlayer& player) {
        // Feeding comes before the frame runs, so the player compares due times with the clock as
        // the previous frame left it, and the events are waiting when this frame reads its input.
        player.feed(world.time().realtime_precise(), ++frames, input->script());
        world.run_frames(1);
    }
};

TEST(InputScript, EventsLandInTheFrameTheyAreDueIn) {
    std::string error;
    auto events = app::parse_input_script("0.1 press z\n0.2 release z\n0.3 pad_press 2\n", &error);
    ASSERT_TRUE(events) << error;
    app::InputScriptPlayer player(std::move(events->events));
    ScriptedRun run;
    int down_frames = 0;
    int first_down = -1;
    for (int f = 0; f < 30; ++f) {
        run.frame(player);
        // Each hit overwrites first_down, so a final value of 6 also proves that no later frame
        // reported the key as newly pressed.
        if (run.input->key_down(engine::Key::Z)) first_down = f;
        down_frames += run.input->key(engine::Key::Z);
    }
    // Due at 0.1 s: fed before the frame after 0.1 s has passed (frame 6 at 60/s).
    EXPECT_EQ(first_down, 6);
    // The release at 0.2 s is fed in round 12, so the key is held in rounds 6 to 11, which makes
    // six frames.
    EXPECT_EQ(down_frames, 6);
    EXPECT_TRUE(run.input->pad_button(2)) << "a scripted pad connects itself";
    // The last event, due at 0.3 s, is fed around round 18, well within the 30 rounds.
    EXPECT_TRUE(player.finished());
}

}  // namespace
