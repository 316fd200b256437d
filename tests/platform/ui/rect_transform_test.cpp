// Layout of nested anchored rectangles, canvas scaling, and the Transform
// staying in step with the layout.
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "platform/ui/pointer_events.h"
#include "ui_fixture.h"

namespace {

using engine::Vec2;
using ui_test::UiWorld;

class Layout : public UiWorld {
  protected:
    // A panel stretched over the canvas 20 units in, and a 100x50 badge
    // pinned to its upper right corner, 10 units in.
    void build() {
        panel = &engine::create_ui_element(world, "Panel", canvas->transform());
        // The inset applies to each side: 1280 x 720 becomes 1240 x 680, and the panel covers 20
        // to 1260 by 20 to 700 on the screen.
        panel->stretch(20);
        badge = &engine::create_ui_element(world, "Badge", panel->transform());
        // The last argument is the pivot. With anchor and pivot both at the upper right, the
        // offset is the gap between the two corners: the panel's at (1260, 20) puts the badge's at
        // (1250, 30).
        badge->place({1, 1}, {-10, -10}, {100, 50}, {1, 1});
        world.run_frames(1);
    }
    // Both stay null until build() has run. The world owns the elements.
    engine::RectTransform* panel = nullptr;
    engine::RectTransform* badge = nullptr;
};

void expect_near(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
}

TEST_F(Layout, NestedAnchoredRectanglesLandWhereExpected) {
    build();
    // The rectangle is given relative to the panel's own pivot, its centre, hence -620 and -340,
    // half of each side.
    EXPECT_EQ(panel->rect(), (engine::Rect{-620, -340, 1240, 680}));
    auto c = badge->screen_corners();  // lower left, upper left, upper right, lower right
    expect_near(c[2], {1250, 30}, "upper right");
    expect_near(c[0], {1150, 80}, "lower left");
    // The badge covers 1150 to 1250 by 30 to 80, so the two misses below are 10 too far left and 5
    // too low.
    EXPECT_TRUE(badge->contains_screen_point({1200, 50}));
    EXPECT_FALSE(badge->contains_screen_point({1140, 50}));
    EXPECT_FALSE(badge->contains_screen_point({1200, 85}));
    EXPECT_TRUE(panel->contains_screen_point({25, 695}));
    EXPECT_FALSE(panel->contains_screen_point({15, 695}));
}

TEST_F(Layout, EverythingScalesWithTheWindow) {
    build();
    canvas->set_screen_size({1920, 1080});
    // Lays out directly, without running a frame, so the corners read next already belong to the
    // new size.
    canvas->update_layout();
    EXPECT_FLOAT_EQ(canvas->scale_factor(), 1.5f);
    auto c = badge->screen_corners();
    // The corner's distance of 30 from each screen edge becomes 45 at a scale of 1.5, and the 100
    // x 50 badge becomes 150 x 75.
    expect_near(c[2], {1920 - 45, 45}, "upper right");
    expect_near(c[0], {1920 - 45 - 150, 45 + 75}, "lower left");
}

TEST_F(Layout, ScaleFactorFollowsTheMatchSetting) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // Match 0 takes the width's ratio to the reference, 1 the height's, and values between blend
    // them geometrically: 2560 x 720 has ratios 2 and 1, so 0.5 gives the square root of 2, not
    // 1.5.
    const Case cases[] = {
        {{1280, 720}, 0.5f, 1},        {{2560, 720}, 0, 2},      {{2560, 720}, 1, 1},
        {{2560, 720}, 0.5f, 1.41421f}, {{640, 360}, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        canvas->set_screen_size(c.screen);
        canvas->match_width_or_height = c.match;
        EXPECT_NEAR(canvas->scale_factor(), c.scale, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    canvas->reference_resolution = {
        0, 0};  // nonsense content: no scaling rather than a division by zero
    EXPECT_EQ(canvas->scale_factor(), 1);
}

TEST_F(Layout, PivotAndStretchedAnchorsFollowTheParent) {
    build();
    auto& bar = engine::create_ui_element(world, "Bar", panel->transform());
    bar.anchor_min = {0, 0};
    bar.anchor_max = {0.5f, 0};
    bar.pivot = {0, 0};
    // Added to the span between the anchors: half the panel's 1240 plus 0 gives a width of 620.
    // Vertically the anchors coincide, so 30 is the whole height.
    bar.size_delta = {0, 30};
    bar.anchored_position = {5, 5};
    world.run_frames(1);
    EXPECT_EQ(bar.size(), (Vec2{620, 30}));
    auto c = bar.screen_corners();
    expect_near(c[0], {25, 695}, "lower left");
    expect_near(c[2], {645, 665}, "upper right");
    // Sets the final size, not size_delta: the anchors already contribute 620 to the width, which
    // has to be allowed for to arrive at 100.
    bar.set_size({100, 10});
    EXPECT_EQ(bar.size(), (Vec2{100, 10}));
}

TEST_F(Layout, MovingTheTransformMovesTheElementForGood) {
    build();
    engine::Vec3 p = badge->transform().position();
    // The next layout must take this move into anchored_position, -10 - 200 = -210, instead of
    // putting the badge back where its old placement says.
    badge->transform().set_position(p + engine::Vec3{-200, 0, 0});  // an effect sliding it in
    world.run_frames(1);
    EXPECT_EQ(badge->anchored_position, (Vec2{-210, -10}));
    expect_near(badge->screen_corners()[2], {1050, 30}, "moved");
    badge->anchored_position = {-10, -10};  // and moved back through the layout
    world.run_frames(1);
    EXPECT_NEAR(badge->transform().position().x, p.x, 1e-3f);
}

TEST_F(Layout, ScaledElementsGrowAroundTheirPivotAndZeroScaleCatchesNothing) {
    build();
    badge->transform().set_local_scale({2, 2, 1});
    world.run_frames(1);
    // The pivot stays at (1250, 30) while the badge grows to 200 x 100 to its left and below, so
    // the lower left corner is at (1050, 130).
    expect_near(badge->screen_corners()[0], {1050, 130}, "doubled about the upper right pivot");
    badge->transform().set_local_scale({0, 0, 1});
    world.run_frames(1);
    // At zero scale the badge shrinks to its pivot, which is the very point tested. The scale has
    // no inverse there, so both calls have to report failure.
    EXPECT_FALSE(badge->contains_screen_point({1250, 30}));
    Vec2 local;
    EXPECT_FALSE(engine::screen_point_to_local_point(*badge, {1250, 30}, local));
}

TEST_F(Layout, ScreenPointsConvertIntoTheRectanglesPlane) {
    build();
    Vec2 local;
    ASSERT_TRUE(engine::screen_point_to_local_point(*badge, {1250, 30}, local));
    expect_near(local, {0, 0}, "the pivot");
    ASSERT_TRUE(engine::screen_point_to_local_point(*badge, {1200, 55}, local));
    // Local points count from the pivot, here the upper right corner, with y up: 50 to the left
    // and 25 down the screen give (-50, -25).
    expect_near(local, {-50, -25}, "the middle");
    engine::Vec3 world_point;
    ASSERT_TRUE(engine::screen_point_to_world_point(*badge, {1200, 55}, world_point));
    expect_near(canvas->world_to_screen(world_point), {1200, 55}, "back to the screen");

    // Without a canvas above it there is nothing to relate a screen point to, so both queries
    // return false.
    auto& loose = world.create_object("NoCanvas").add_component<engine::RectTransform>();
    EXPECT_FALSE(engine::screen_point_to_local_point(loose, {0, 0}, local));
    EXPECT_FALSE(loose.contains_screen_point({0, 0}));
}

TEST_F(Layout, ReparentingKeepsTheElementWhereItWas) {
    build();
    auto before = badge->screen_corners();
    auto& holder = engine::create_ui_element(world, "Holder", canvas->transform());
    holder.place({0, 0}, {300, 200}, {50, 50});
    world.run_frames(1);
    // Passing true keeps the pose, so the badge's placement has to be worked out afresh against
    // the holder's small rectangle, and must then hold through the layouts that follow.
    badge->transform().set_parent(&holder.transform(), true);
    world.run_frames(2);
    auto after = badge->screen_corners();
    // Comparing all four corners catches a change of size or rotation as well as a shift.
    for (int i = 0; i < 4; ++i) expect_near(after[i], before[i], "corner");
}

// Layout keeps each element's parent and canvas between frames; a change
// of the tree must show in the very next layout.
TEST_F(Layout, AnElementGivenANewParentOrCanvasIsPlacedByItAtOnce) {
    build();
    auto& holder = engine::create_ui_element(world, "Holder", canvas->transform());
    holder.place({0, 0}, {300, 200}, {50, 50});
    world.run_frames(1);
    // Without keeping its pose: its anchors now mean the holder's corner.
    badge->transform().set_parent(&holder.transform(), false);
    world.run_frames(1);
    // The holder is 50 x 50 around (300, 200), counted from the lower left of the screen, so its
    // upper right corner is (325, 225). The badge's offset of -10 on each axis makes that (315,
    // 215).
    expect_near(badge->screen_corners()[2], {315, 720 - 215}, "upper right on the holder");
    EXPECT_EQ(badge->parent_rect(), &holder);

    // The holder becomes a canvas of its own inside the screen's: still an
    // element, and the badge's outermost canvas stays the screen's.
    auto& inner = holder.game_object().add_component<engine::Canvas>();
    world.run_frames(1);
    EXPECT_FALSE(inner.top_level());
    EXPECT_FALSE(holder.is_canvas_root());
    EXPECT_EQ(badge->canvas(), canvas);
    expect_near(badge->screen_corners()[2], {315, 720 - 215}, "still on the holder");
}

TEST_F(Layout, CanvasesFillTheScreenWhereverTheirObjectHangs) {
    auto& holder = world.create_object("UI");
    holder.transform().set_position({300, -40, 7});
    holder.transform().set_euler_angles({0, 0, 30});
    engine::Canvas& screens = engine::create_canvas(world, "Screens");
    // Passing false keeps the local pose, so the canvas would inherit the holder's shift and 30
    // degree tilt if layout did not place it against the screen.
    screens.transform().set_parent(&holder.transform(), false);
    auto& corner = engine::create_ui_element(world, "Corner", screens.transform());
    corner.place({0, 1}, {50, -50}, {100, 100});
    // A canvas inside that one is laid out as one of its elements.
    auto& inner_object = engine::create_ui_element(world, "Inner", screens.transform());
    inner_object.place({1, 0}, {-100, 100}, {200, 200});
    auto& inner = inner_object.game_object().add_component<engine::Canvas>();
    auto& dot = engine::create_ui_element(world, "Dot", inner.transform());
    dot.place({0.5f, 0.5f}, {}, {10, 10});
    world.run_frames(1);
    expect_near(corner.screen_corners()[1], {0, 0}, "upper left of the screen");
    // The inner canvas is centred 100 in from the lower right corner of the screen, at (1180,
    // 620). The dot sits at its middle, so its lower left corner is 5 further left and 5 lower:
    // (1175, 625).
    expect_near(dot.screen_corners()[0], {1280 - 105, 720 - 95}, "inside the inner canvas");
    EXPECT_FALSE(inner.top_level());
}

}  // namespace
