/*
 * Checks how the fake progress bar starts, fills and restarts. Each test sets a duration while the
 * panel is hidden and then shows it; showing keeps the duration in originalTime and sets
 * timeToLoad to zero. Frames then move the label and the fill until canRun drops.
 */
#include "boot/fake_loading.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

using kravok::fake_loading;

// Hidden before any component is added, so that nothing starts until the test has set the fields.
engine::GameObject& inactive_object(engine::World& world) {
    engine::GameObject& o = world.create_object("panel");
    o.set_active(false);
    return o;
}

// A progress bar on a panel that the test shows, as the boot does.
struct Bar {
    testing_support::TestWorld world;
    engine::GameObject& panel = inactive_object(world);
    fake_loading& progress = panel.add_component<fake_loading>();
    engine::Image& image = panel.add_component<engine::Image>();
    engine::Text& label = panel.add_component<engine::Text>();

    explicit Bar(float seconds) {
        progress.timeToLoad = seconds;
        progress.buttonToLoad = &image;
        progress.PercentageText = &label;
        panel.set_active(true);
    }
};

TEST(FakeLoading, ShowingThePanelStartsAnEmptyFilledBar) {
    Bar bar(5.0f);
    EXPECT_EQ(bar.image.type(), engine::ImageType::Filled);
    EXPECT_EQ(bar.image.fill_amount(), 0.0f);
    EXPECT_EQ(bar.progress.originalTime, 5.0f);
    EXPECT_EQ(bar.progress.timeToLoad, 0.0f);
    EXPECT_TRUE(bar.progress.canRun);
}

// A duration of nothing is full at once, never a division by zero.
TEST(FakeLoading, AZeroOrNegativeDurationIsFullAtOnce) {
    for (float seconds : {0.0f, -3.0f}) {
        Bar bar(seconds);
        bar.world.run_frames(1);
        EXPECT_EQ(bar.label.text(), "100%") << seconds;
        EXPECT_EQ(bar.image.fill_amount(), 1.0f) << seconds;
        EXPECT_FALSE(bar.progress.canRun) << seconds;
    }
}

TEST(FakeLoading, ShowingThePanelAgainRestartsOverTheSameDuration) {
    Bar bar(1.0f);
    bar.world.run_frames(30);
    bar.panel.set_active(false);
    bar.panel.set_active(true);
    EXPECT_EQ(bar.progress.originalTime, 1.0f);
    EXPECT_EQ(bar.label.text(), "50%");  // untouched until the next frame
    bar.world.run_frames(1);
    // One frame of 1/60 s is 1.67 percent of the duration, shown without its fraction.
    EXPECT_EQ(bar.label.text(), "1%");
    bar.world.run_frames(59);
    // Sixty frames add up to about one second, and rounding may leave the sum just short of it.
    // Either state is accepted here, and two more frames settle it.
    EXPECT_TRUE(bar.progress.canRun || bar.label.text() == "100%");
    bar.world.run_frames(2);
    EXPECT_FALSE(bar.progress.canRun);
    EXPECT_EQ(bar.label.text(), "100%");
}

}  // namespace
