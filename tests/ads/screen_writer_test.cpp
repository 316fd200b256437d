// The ad layer's on-screen log: written only in debug mode, drawn over the
// screen with a "Clear" button in the bottom-right corner that empties it.
#include "ads/screen_writer.h"

#include <gtest/gtest.h>

#include "ads/advertisements.h"
#include "platform/input/sdl_input.h"
#include "platform/ui/gui.h"
#include "support/progress_world.h"

namespace {

using kravok::Advertisements;
using kravok::ScreenWriter;
using testing_support::ProgressWorld;

TEST(ScreenWriter, WritesOnlyInDebugModeAndClearEmptiesIt) {
    ProgressWorld pw;
    auto& w = pw.world();
    engine::SdlInputOptions in;
    in.read_pads = false;
    auto& input = w.add_service<engine::SdlInput>(in);
    w.expose_service_as<engine::Input>(input);
    w.add_service<engine::Gui>();
    Advertisements& ads = Advertisements::Instance(w);

    ScreenWriter::Write(w, "not in debug mode");
    EXPECT_EQ(w.find_object_of_type<ScreenWriter>(true), nullptr);

    ads.debug = true;
    ads.DebugLog("Banner mediation type: OrderMediation");
    ScreenWriter::Write(w, "Stop Loading Banners");
    auto* writer = w.find_object_of_type<ScreenWriter>(true);
    ASSERT_NE(writer, nullptr);
    EXPECT_EQ(writer->name(), "DebugMessagesHolder");
    EXPECT_EQ(writer->text(),
              "\nDebugMessages instance created on DebugMessagesHolder\nBanner mediation type: "
              "OrderMediation\nStop Loading Banners");

    // A touch in the bottom-right corner presses "Clear".
    const engine::Vec2 screen = input.screen_size();
    input.script().touch_down(0, {screen.x - 50, screen.y - 50});
    w.run_frames(2);
    EXPECT_EQ(writer->text(), "");
}

}  // namespace
