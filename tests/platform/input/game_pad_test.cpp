// Game pads through SDL's game-controller API, with SDL's virtual joysticks
// standing in for pads plugged into the machine.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/input/internal/pad_mappings.h"
#include "platform/input/sdl_input.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing_support::TestWorld;

// A virtual pad attached for one test and pulled out at the end.
class VirtualPad {
  public:
    explicit VirtualPad(SDL_JoystickType type = SDL_JOYSTICK_TYPE_GAMECONTROLLER) {
        index_ = SDL_JoystickAttachVirtual(type, 6, 15, 0);
        EXPECT_GE(index_, 0) << SDL_GetError();
        instance_ = SDL_JoystickGetDeviceInstanceID(index_);
        joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualPad() { unplug(); }
    void unplug() {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == instance_) SDL_JoystickDetachVirtual(i);
        }
    }
    void button(int b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
    void axis(int a, Sint16 v) { SDL_JoystickSetVirtualAxis(joystick_, a, v); }
    // The pad's GUID as a mapping line names it. Mapping files carry no
    // name checksum (GUID bytes 2-3), and SDL matches a virtual pad's
    // mapping only without one.
    std::string guid() const {
        char text[64];
        SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick_), text, sizeof text);
        std::string guid = text;
        guid.replace(4, 4, "0000");
        return guid;
    }

  private:
    int index_ = -1;
    SDL_JoystickID instance_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

class GamePadTest : public ::testing::Test {
  protected:
    // The input service owns the game-controller subsystem; the pads are
    // attached after it is up, as if plugged in while the game runs.
    void start(SdlInputOptions options = {}) {
        input = &world.add_service<SdlInput>(std::move(options));
        world.run_frames(1);
    }
    TestWorld world;
    SdlInput* input = nullptr;
};

TEST_F(GamePadTest, PadPluggedInIsPickedUpAndLetGo) {
    start();
    EXPECT_EQ(input->pad_count(), 0);
    auto pad = std::make_unique<VirtualPad>();
    world.run_frames(1);
    ASSERT_EQ(input->pad_count(), 1);
    EXPECT_EQ(input->pad_names()[0], "Virtual Controller");

    pad->button(SDL_CONTROLLER_BUTTON_A, true);
    world.run_frames(1);
    EXPECT_TRUE(input->pad_button_down(0)) << "A is button 0";
    EXPECT_TRUE(input->pad_button(0));
    world.run_frames(1);
    EXPECT_FALSE(input->pad_button_down(0));
    EXPECT_TRUE(input->pad_button(0));

    pad->unplug();
    world.run_frames(1);
    EXPECT_EQ(input->pad_count(), 0);
    EXPECT_TRUE(input->pad_button_up(0));
    EXPECT_FALSE(input->pad_button(0));
}

TEST_F(GamePadTest, LeftStickGivesTheNamedAxesWithUpPositive) {
    start();
    VirtualPad pad;
    world.run_frames(1);
    struct Case {
        Sint16 x, y;
        float horizontal, vertical;
    };
    const Case cases[] = {
        {32767, 0, 1, 0},  {-32768, 0, -1, 0},  {0, -32768, 0, 1},  // SDL's stick y grows downwards
        {0, 32767, 0, -1}, {4000, -4000, 0, 0},                     // a resting stick's noise
    };
    for (const Case& c : cases) {
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, c.x);
        pad.axis(SDL_CONTROLLER_AXIS_LEFTY, c.y);
        world.run_frames(1);
        EXPECT_NEAR(input->axis(kAxisHorizontal), c.horizontal, 1e-4) << c.x << "," << c.y;
        EXPECT_NEAR(input->axis(kAxisVertical), c.vertical, 1e-4) << c.x << "," << c.y;
    }
    EXPECT_FLOAT_EQ(input->axis("Joypad Right Stick"), 0.0f);
}

TEST_F(GamePadTest, OnlyTheFirstPadCountsUntilItLeaves) {
    start();
    auto first = std::make_unique<VirtualPad>();
    VirtualPad second;
    world.run_frames(1);
    ASSERT_EQ(input->pad_count(), 2);

    second.button(SDL_CONTROLLER_BUTTON_B, true);
    world.run_frames(1);
    EXPECT_FALSE(input->pad_button(1)) << "the second pad's buttons are not the game's";

    first->unplug();
    world.run_frames(1);
    EXPECT_EQ(input->pad_count(), 1);
    EXPECT_TRUE(input->pad_button(1)) << "the held button of the pad that became first";
}

// Pulling out the pad the game reads interrupts the game (a level pauses);
// a second pad coming or going, or the first one plugged in, does not.
TEST_F(GamePadTest, UnpluggingThePadInUseInterruptsForOneFrame) {
    start();
    auto first = std::make_unique<VirtualPad>();
    world.run_frames(1);
    EXPECT_FALSE(input->interrupted()) << "a pad plugged in";
    auto second = std::make_unique<VirtualPad>();
    world.run_frames(1);
    second->unplug();
    world.run_frames(1);
    EXPECT_FALSE(input->interrupted()) << "a pad the game does not read";
    first->unplug();
    world.run_frames(1);
    EXPECT_TRUE(input->interrupted());
    world.run_frames(1);
    EXPECT_FALSE(input->interrupted());
}

TEST_F(GamePadTest, MappingFromTheSettingAddsAnUnknownPad) {
    start();
    LogCapture log;
    VirtualPad unknown(SDL_JOYSTICK_TYPE_UNKNOWN);
    world.run_frames(1);
    EXPECT_EQ(input->pad_count(), 0);
    EXPECT_TRUE(log.contains("has no mapping"));

    // The setting is read when the input service starts.
    std::string mapping = unknown.guid() + ",Desk Pad,a:b0,b:b1,x:b2,y:b3,leftx:a0,lefty:a1,";
    TestWorld other;
    auto& mapped = other.add_service<SdlInput>(
        SdlInputOptions{true, "# my pads\n" + mapping, 0.24f, {1280, 720}});
    other.run_frames(1);
    ASSERT_EQ(mapped.pad_count(), 1);
    EXPECT_EQ(mapped.pad_names()[0], "Desk Pad");
}

TEST(PadMappingsFromTheEnvironment, AddAnUnknownPad) {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) GTEST_SKIP() << "SDL read its mappings already";
    // SDL reads the variable when its game-controller subsystem starts. An
    // unknown virtual pad's GUID, name checksum left out (see VirtualPad).
    setenv("SDL_GAMECONTROLLERCONFIG",
           "ff0000005669727475616c204a007600,Env Pad,a:b0,b:b1,leftx:a0,lefty:a1,", 1);
    TestWorld world;
    auto& input = world.add_service<SdlInput>();
    unsetenv("SDL_GAMECONTROLLERCONFIG");
    VirtualPad pad(SDL_JOYSTICK_TYPE_UNKNOWN);
    world.run_frames(1);
    ASSERT_EQ(input.pad_count(), 1);
    EXPECT_EQ(input.pad_names()[0], "Env Pad");
}

TEST(PadMappings, MalformedLinesAreDroppedOrRefused) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    struct Case {
        std::string text;
        std::size_t lines;  // lines handed to SDL
        int taken;          // lines SDL took
    };
    const std::string good = "03000000aaaa0000bbbb000000000000,Good Pad,a:b0,b:b1,";
    const Case cases[] = {
        {"", 0, 0},
        {"\n\n  \n", 0, 0},
        {"# only a comment", 0, 0},
        {good, 1, 1},
        {"  " + good + "  \r\n# comment\n", 1, 1},
        {"not a mapping", 1, 0},
        {"03000000aaaa0000bbbb000000000000", 1, 0},
        {std::string(2000, 'a'), 0, 0},
        {good.substr(0, 10) + std::string("\0", 1) + good.substr(10), 0, 0},
        {"\xff\xfe\xfd", 1, 0},
    };
    LogCapture log;
    for (const Case& c : cases) {
        EXPECT_EQ(pad_mapping_lines(c.text).size(), c.lines) << c.text;
        EXPECT_EQ(add_pad_mappings(c.text), c.taken) << c.text;
    }
    EXPECT_GT(log.count(LogLevel::Warning, "pad mapping"), 0);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace engine
