// Reading clip files: what a good file gives, and one clear error for each
// kind of malformed one.
#include "platform/anim/clip_json.h"

#include <gtest/gtest.h>

namespace {

// One clip covers the spellings a file may use: given and left-out fields, a custom property
// beside built-in ones, and events with each kind of argument or none.
TEST(ClipJson, ReadsTracksKeysAndEvents) {
    std::string error;
    // What the text leaves out matters as much as what it says. The second track names neither
    // property nor interpolation, the third has no target, and the events stand in the order 0.4,
    // 0.1, 0.2, 0.3, so the reader has to fill in defaults and sort.
    auto lib = engine::parse_clip_library_text(R"({"clips": [
      {"name": "fade", "length": 0.5, "loop": true,
       "tracks": [{"target": "panel", "property": "alpha", "interpolation": "smooth", "keys": [[0, 0], [0.5, 1]]},
                  {"target": "arm", "keys": [[0, 0, 90, 0]]},
                  {"property": "position", "interpolation": "step", "keys": [[0, 1, 2, 3], [0.2, 4, 5, 6]]}],
       "events": [{"time": 0.4, "function": "Late", "float": 2},
                  {"time": 0.1, "function": "Early", "string": "Swing"},
                  {"time": 0.2, "function": "Mid", "int": 3},
                  {"time": 0.3, "function": "Plain"}]}]})",
                                               "fade.json", &error);
    // An ASSERT rather than an EXPECT, because the lines below go through lib and would crash on
    // null. The parser's own message is printed as the reason.
    ASSERT_TRUE(lib) << error;
    const engine::AnimationClip* c = lib->find("fade");
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->loop);
    EXPECT_FLOAT_EQ(c->length, 0.5f);
    ASSERT_EQ(c->tracks.size(), 3u);
    // A property name outside the built-in ones becomes Custom and keeps its spelling, which
    // property_name() gives back. The component count comes from the keys: [0, 0] is a time and
    // one value, hence 1.
    EXPECT_EQ(c->tracks[0].property, engine::TrackProperty::Custom);
    EXPECT_EQ(c->tracks[0].property_name(), "alpha");
    EXPECT_EQ(c->tracks[0].components, 1);
    EXPECT_EQ(c->tracks[0].interpolation, engine::Interpolation::Smooth);
    EXPECT_EQ(c->tracks[1].property, engine::TrackProperty::Rotation);  // the default
    // The file holds Euler angles in degrees while the loaded key holds a quaternion. The check
    // measures the angle between the two rotations instead of comparing components, since q and -q
    // are the same rotation.
    EXPECT_NEAR(
        engine::angle_degrees(c->tracks[1].keys[0].value.quat(), engine::Quat::euler(0, 90, 0)), 0,
        0.01f);
    // A left-out target reads as the empty string, the name that find_animation_target resolves to
    // the root itself.
    EXPECT_EQ(c->tracks[2].target, "");
    // The first number of a key is its time, so [0.2, 4, 5, 6] gives the vector (4, 5, 6).
    EXPECT_EQ(c->tracks[2].keys[1].value.vec3(), engine::Vec3(4, 5, 6));
    ASSERT_EQ(c->events.size(), 4u);  // in time order
    EXPECT_EQ(c->events[0].function, "Early");
    // std::get throws when the variant holds another type, so these reads check the kind of the
    // argument as well as its value.
    EXPECT_EQ(std::get<std::string>(c->events[0].argument), "Swing");
    EXPECT_EQ(std::get<int>(c->events[1].argument), 3);
    // An event without an argument holds monostate, which a receiver can tell from a 0 or an empty
    // string.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(c->events[2].argument));
    // The file writes this argument as 2, without a decimal point. The key "float" decides the
    // stored type, not the look of the number.
    EXPECT_FLOAT_EQ(std::get<float>(c->events[3].argument), 2.0f);
    EXPECT_EQ(lib->find("other"), nullptr);
}

// The rows also pin rules that reach across fields. A track without a property is a rotation and
// needs three values a key, while a custom one takes one to four, with the first key setting the
// count for the rest. Two tracks clash when both target and property match, even if the property
// was left out and is 'rotation' by default. Key and event times must lie inside the clip, so time
// 2 fails for length 1.
TEST(ClipJson, RefusesMalformedFilesWithOneClearError) {
    struct Case {
        const char* text;
        // A fragment to be found somewhere in the message, so a row may leave out the start of the
        // path: "tracks[0].keys: missing" also matches behind "clips[0].". Indexes in paths count
        // from 0. The row with 3.5e38 expects that number back in the text although it is above
        // the largest float, so the range has to be checked before the value is narrowed to float.
        const char* error;
    } cases[] = {
        {"", "c.json: "},
        {"[1, 2]", "expected an object at the top"},
        {"{}", "clips: missing"},
        {R"({"clips": {}})", "clips: expected a list"},
        {R"({"clips": [{"length": 1}]})", "clips[0].name: missing"},
        {R"({"clips": [{"name": "", "length": 1}]})", "clips[0].name: must not be empty"},
        {R"({"clips": [{"name": "a", "length": 1}, {"name": "a", "length": 1}]})",
         "clips[1].name: a second clip named 'a'"},
        {R"({"clips": [{"name": "a", "length": 0}]})", "clips[0].length: must be more than 0"},
        {R"({"clips": [{"name": "a", "length": -2}]})", "clips[0].length: must be more than 0"},
        {R"({"clips": [{"name": "a", "length": 1e9}]})", "at most 600 seconds"},
        {R"({"clips": [{"name": "a", "length": "1"}]})", "clips[0].length: expected a number"},
        {R"({"clips": [{"name": "a", "length": 1, "loop": 1}]})",
         "clips[0].loop: expected a boolean"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"target": "x"}]}]})",
         "tracks[0].keys: missing"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"keys": []}]}]})",
         "needs at least one key"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"keys": [5]}]}]})",
         "keys[0]: expected a list of numbers"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"keys": [[0, "x", 0, 0]]}]}]})",
         "keys[0]: expected a list of numbers"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"keys": [[0, 1, 2]]}]}]})",
         "expected [time, x, y, z]"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"property": "alpha", "keys": [[0]]}]}]})",
         "one to four values"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"property": "alpha", "keys": [[0, 1, 2, 3, 4, 5]]}]}]})",
         "one to four values"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"property": "alpha", "keys": [[0, 1], [1, 1, 2]]}]}]})",
         "keys[1]: has 2 values"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"keys": [[0, 0, 3.5e38, 0]]}]}]})",
         "keys[0]: value 3.5e+38 lies outside -3600 to 3600, the range of rotation keys"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"property": "position", "keys": [[0, 0, 0, -1e4]]}]}]})",
         "keys[0]: value -10000 lies outside -100 to 100, the range of position keys"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"property": "scale", "keys": [[0, 1, 1, 1], [1, 1, 500, 1]]}]}]})",
         "keys[1]: value 500 lies outside -100 to 100, the range of scale keys"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"property": "alpha", "keys": [[0, 2e6]]}]}]})",
         "keys[0]: value 2e+06 lies outside -1e+06 to 1e+06, the range of alpha keys"},
        {R"({"clips": [{"name": "a", "length": 1, "events": [{"time": 0, "function": "F", "float": 1e30}]}]})",
         "events[0].float: expected a number from -1e+06 to 1e+06"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"keys": [[1.5, 0, 0, 0]]}]}]})",
         "lies outside the clip"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"keys": [[-0.1, 0, 0, 0]]}]}]})",
         "lies outside the clip"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"keys": [[0.5, 0, 0, 0], [0.2, 0, 0, 0]]}]}]})",
         "keys[1]: keys must be in time order"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"interpolation": "cubic", "keys": [[0, 0, 0, 0]]}]}]})",
         "'cubic' is not one of"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"property": "", "keys": [[0]]}]}]})",
         "property: must not be empty"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"target": "x", "keys": [[0, 0, 0, 0]]}, {"target": "x", "keys": [[0, 0, 0, 0]]}]}]})",
         "tracks[1].property: a second 'rotation' track for 'x'"},
        {R"({"clips": [{"name": "a", "length": 1, "events": [{"time": 0}]}]})",
         "events[0].function: missing"},
        {R"({"clips": [{"name": "a", "length": 1, "events": [{"time": 0, "function": ""}]}]})",
         "must name an operation"},
        {R"({"clips": [{"name": "a", "length": 1, "events": [{"function": "F"}]}]})",
         "events[0].time: missing"},
        {R"({"clips": [{"name": "a", "length": 1, "events": [{"time": 2, "function": "F"}]}]})",
         "events[0].time: lies outside"},
        {R"({"clips": [{"name": "a", "length": 1, "events": [{"time": 0, "function": "F", "int": 1, "string": "s"}]}]})",
         "at most one argument"},
        {R"({"clips": [{"name": "a", "length": 1, "events": [{"time": 0, "function": "F", "int": 1.5}]}]})",
         "events[0].int: expected a whole number"},
        {R"({"clips": [{"name": "a", "length": 1, "events": [{"time": 0, "function": "F", "string": 3}]}]})",
         "events[0].string: expected a string"},
        {R"({"clips": [{"name": "a", "length": 1, "events": [{"time": 0, "function": "F", "float": true}]}]})",
         "events[0].float: expected a number"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message left by an earlier row cannot satisfy the
        // search for this one.
        std::string error;
        EXPECT_EQ(engine::parse_clip_library_text(c.text, "c.json", &error), nullptr) << c.text;
        // The rows share these few lines, so a failure prints the row's text and the message it
        // gave; the line number alone would not tell which row broke.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  gave: " << error;
        // rfind with position 0 can match only at the very start, which makes it a test for a
        // prefix.
        EXPECT_EQ(error.rfind("c.json", 0), 0u) << error;  // every error names the file first
    }
}

TEST(ClipJson, RefusesDeepNesting) {
    // Two hundred opening brackets and no closing one. The parser has to come back with null and a
    // message, not recurse until the stack runs out. The parentheses matter too: braces would
    // choose the constructor that takes a list of characters.
    std::string text(200, '[');
    std::string error;
    EXPECT_EQ(engine::parse_clip_library_text(text, "deep.json", &error), nullptr);
    // Just the file name is required here, which leaves the wording of the message free.
    EXPECT_NE(error.find("deep.json"), std::string::npos);
}

}  // namespace
