// Pointer events reaching the element under the pointer: hit testing in
// draw order, bubbling to the nearest handler, clicks, drags, fingers.
#include "platform/ui/pointer_events.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace {

using engine::Vec2;
using testing_support::CallLog;
using ui_test::UiWorld;

// Writes every event it gets, with the pointer and its local point.
class Recorder : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::DragHandler,
                 public engine::PointerClickHandler {
  public:
    // Not owned: recorder() points it at the fixture's log. note() uses it without a null check,
    // so it has to be set before the first event arrives.
    CallLog* log = nullptr;
    std::string tag;
    // Overwritten by later events, so a test reads the point of the latest one, measured from the
    // element's pivot with y up.
    Vec2 last_local;
    // Entries read tag.event#pointer, such as "t.down#0". The expected strings in the tests spell
    // out this format, so changing it here breaks them.
    void note(const char* what, const engine::PointerEvent& e) {
        log->add(tag + "." + what + "#" + std::to_string(e.pointer_id));
        if (auto* rt = get_component<engine::RectTransform>())
            engine::screen_point_to_local_point(*rt, e.position, last_local);
    }
    void on_pointer_down(const engine::PointerEvent& e) override { note("down", e); }
    void on_pointer_up(const engine::PointerEvent& e) override { note("up", e); }
    void on_drag(const engine::PointerEvent& e) override { note("drag", e); }
    void on_pointer_click(const engine::PointerEvent& e) override { note("click", e); }
};

// Elements made here hang from the parent's upper left corner and are placed by their centre. A
// position of {200, -200} with size {200, 200} therefore covers 100 to 300 on both screen axes
// when the parent is the canvas.
class Pointers : public UiWorld {
  protected:
    engine::Image& image(engine::Transform& parent, const char* name, Vec2 position, Vec2 size) {
        engine::RectTransform& rt = element(parent, name, {0, 1}, position, size);
        return rt.game_object().add_component<engine::Image>();
    }
    Recorder& recorder(engine::Component& on, std::string tag) {
        auto& r = on.game_object().add_component<Recorder>();
        r.log = &log;
        r.tag = std::move(tag);
        return r;
    }
    // Shared by the recorders of a test, so the joined string shows the order of events across
    // elements as well as within one.
    CallLog log;
};

// Screen point of a spot given in canvas units from the upper left (y down).
constexpr Vec2 at(float x, float y) {
    // No conversion is needed while the canvas has a scale of 1 and screen y runs down; at another
    // scale the point would have to be multiplied by it.
    return {x, y};
}

TEST_F(Pointers, LaterSiblingsAreOnTopForDrawingAndForPointers) {
    auto& back = image(canvas->transform(), "Back", {200, -200}, {200, 200});
    auto& front = image(canvas->transform(), "Front", {250, -250}, {200, 200});
    world.run_frames(1);
    // Back covers 100 to 300 and Front 150 to 350 on both axes, so 260 lies in both, 120 in Back
    // alone and 600 in neither.
    EXPECT_EQ(ui->raycast(world, at(260, 260)), &front.game_object());
    EXPECT_EQ(ui->raycast(world, at(120, 120)), &back.game_object());
    EXPECT_EQ(ui->raycast(world, at(600, 600)), nullptr);

    // No frame runs from here to the end of the test, so the raycasts must see the new sibling
    // order, target flag and active state at the moment of the call, not as they stood at the last
    // layout.
    front.transform().set_as_first_sibling();  // now drawn first, so underneath
    EXPECT_EQ(ui->raycast(world, at(260, 260)), &back.game_object());

    back.raycast_target = false;  // decoration lets pointers through
    EXPECT_EQ(ui->raycast(world, at(260, 260)), &front.game_object());
    front.game_object().set_active(false);
    EXPECT_EQ(ui->raycast(world, at(260, 260)), nullptr);
}

TEST_F(Pointers, ChildrenCoverTheirParentsAndHigherCanvasesCoverLower) {
    auto& panel = image(canvas->transform(), "Panel", {300, -300}, {400, 400});
    // Measured from the panel's upper left corner, which is at (100, 100) on the screen, so the
    // child's centre lands on (200, 200) and it covers 150 to 250.
    auto& child = image(panel.transform(), "Child", {100, -100}, {100, 100});
    world.run_frames(1);
    // The list runs from the topmost element down: the child is drawn after its parent and so
    // comes before it.
    auto hits = ui->raycast_all(world, at(200, 200));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], &child);
    EXPECT_EQ(hits[1], &panel);

    engine::Canvas& overlay = engine::create_canvas(world, "Overlay");
    overlay.sort_order = 5;
    auto& cover = image(overlay.transform(), "Cover", {200, -200}, {50, 50});
    // The new canvas and its image need a layout before a raycast can find them where they belong.
    // The change of sort_order further down needs none.
    world.run_frames(1);
    EXPECT_EQ(ui->raycast(world, at(200, 200)), &cover.game_object());
    overlay.sort_order = -5;
    EXPECT_EQ(ui->raycast(world, at(200, 200)), &child.game_object());
}

TEST_F(Pointers, AClickNeedsDownAndUpOnTheSameElement) {
    auto& target = image(canvas->transform(), "Target", {200, -200}, {100, 100});
    auto& other = image(canvas->transform(), "Other", {500, -200}, {100, 100});
    recorder(target, "t");
    recorder(other, "o");
    world.run_frames(1);

    tap(at(200, 200));
    EXPECT_EQ(log.joined(), "t.down#0,t.up#0,t.click#0");

    log.clear();
    tap(at(200, 200), at(500, 200));  // slid off onto another element
    // Drag and up go to the element that took the press, not to the one now under the pointer, so
    // "o" records nothing. The release is elsewhere, so no click follows.
    EXPECT_EQ(log.joined(), "t.down#0,t.drag#0,t.up#0");

    log.clear();
    tap(at(900, 600));  // on nothing
    EXPECT_EQ(log.joined(), "");
}

TEST_F(Pointers, EventsBubbleToTheNearestHandlerAbove) {
    auto& panel = image(canvas->transform(), "Panel", {300, -300}, {400, 400});
    auto& icon = image(panel.transform(), "Icon", {100, -100}, {100, 100});
    recorder(panel, "panel");
    world.run_frames(1);
    tap(at(200, 200));  // on the icon, which has no handler of its own
    EXPECT_EQ(log.joined(), "panel.down#0,panel.up#0,panel.click#0");
    (void)icon;
}

TEST_F(Pointers, DragsReportLocalPointsAndFingersAreIndependent) {
    auto& stick = image(canvas->transform(), "Stick", {200, -500}, {200, 200});
    auto& pad = image(canvas->transform(), "Pad", {1000, -500}, {200, 200});
    Recorder& s = recorder(stick, "stick");
    recorder(pad, "pad");
    world.run_frames(1);

    // Both fingers go down in the same frame, and the log keeps the order in which they were
    // scripted.
    input->script().touch_down(0, at(200, 500));
    input->script().touch_down(1, at(1000, 500));
    world.run_frames(1);
    input->script().touch_move(0, at(240, 470));
    world.run_frames(1);
    // The stick's centre is at (200, 500) on the screen. The finger at (240, 470) is 40 to the
    // right and 30 higher, which gives (40, 30).
    EXPECT_NEAR(s.last_local.x, 40, 1e-3f);
    EXPECT_NEAR(s.last_local.y, 30, 1e-3f);  // canvas y is up
    world.run_frames(1);                     // resting: no drag
    input->script().touch_up(1);
    world.run_frames(1);
    input->script().touch_up(0);
    world.run_frames(1);
    // Lifting finger 1 leaves the press of finger 0 alone. The stick still gets its click after a
    // drag of 50 units, because the finger comes up at (240, 470), inside its 100 to 300 by 400 to
    // 600.
    EXPECT_EQ(log.joined(),
              "stick.down#0,pad.down#1,stick.drag#0,pad.up#1,pad.click#1,stick.up#0,stick.click#0");
}

TEST_F(Pointers, ButtonRunsItsListOnClickOnlyWhileInteractable) {
    engine::Button& button =
        engine::create_button(world, canvas->transform(), "Go", {0, 1}, {200, -200}, {200, 80});
    // The two actions add 1 and 10, so a total of 11 shows that each ran exactly once.
    int clicks = 0;
    button.add_on_click([&] { ++clicks; });
    button.add_on_click([&] { clicks += 10; });
    world.run_frames(1);

    input->script().touch_down(0, at(200, 200));
    world.run_frames(1);
    EXPECT_TRUE(button.pressed());
    EXPECT_EQ(clicks, 0);  // a press alone is not a click
    input->script().touch_up(0);
    world.run_frames(1);
    EXPECT_EQ(clicks, 11);
    EXPECT_FALSE(button.pressed());

    button.interactable = false;
    tap(at(200, 200));
    // Calling click() directly obeys interactable too, just as the tap before it does.
    button.click();
    EXPECT_EQ(clicks, 11);

    button.interactable = true;
    button.clear_on_click();
    tap(at(200, 200));
    EXPECT_EQ(clicks, 11);
}

TEST_F(Pointers, TheCaptionOfAButtonDoesNotSwallowItsPress) {
    engine::Button& button = engine::create_button(world, canvas->transform(), "Caption", {0, 1},
                                                   {200, -200}, {200, 80});
    // Guards the premise: without a Text below the button, the tap would prove nothing about
    // captions.
    ASSERT_NE(button.get_component_in_children<engine::Text>(), nullptr);
    int clicks = 0;
    button.add_on_click([&] { ++clicks; });
    world.run_frames(1);
    tap(at(200, 200));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, AButtonThatDestroysItselfOnClickIsSafe) {
    engine::Button& button =
        engine::create_button(world, canvas->transform(), "Close", {0, 1}, {200, -200}, {200, 80});
    engine::GameObject* object = &button.game_object();
    // Destroys the button while its own list is still being run. The second action must run all
    // the same, so the list has to outlast the call that destroys its owner.
    button.add_on_click([&] { world.destroy(object); });
    button.add_on_click([&] { log.add("second action ran"); });
    world.run_frames(1);
    tap(at(200, 200));
    EXPECT_EQ(world.find("Close Button"), nullptr);
    EXPECT_EQ(log.joined(), "second action ran");
    tap(at(200, 200));  // nothing left there
}

// An on-screen stick as the level's controls build it: the knob follows
// the finger in the base's plane, no further than its radius.
class Stick : public engine::Component,
              public engine::PointerDownHandler,
              public engine::DragHandler {
  public:
    // Not owned, and used without a null check, so it must be set before the first event. It
    // should be a child of the base, since offset is read from its local position.
    engine::RectTransform* knob = nullptr;
    // In the base's local units, as the limit is applied to the knob's local position; scaling the
    // canvas does not change it.
    float radius = 40;
    Vec2 offset;
    // Moves the knob to the finger in world space first, then reads its local position back, which
    // leaves the conversion into the base's axes to the transforms. If the point cannot be
    // converted, the knob stays put and offset is taken from where it already is.
    void follow(const engine::PointerEvent& e) {
        engine::Vec3 p;
        if (engine::screen_point_to_world_point(*get_component<engine::RectTransform>(), e.position,
                                                p))
            knob->transform().set_position(p);
        engine::Vec3 local = knob->transform().local_position();
        offset = {local.x, local.y};
        if (offset.length() > radius) {
            // Keeps the direction and shortens the length: a finger 250 to the right of the centre
            // gives (250, 0), which becomes (40, 0).
            offset = offset.normalized() * radius;
            knob->transform().set_local_position({offset.x, offset.y, 0});
        }
    }
    void on_pointer_down(const engine::PointerEvent& e) override { follow(e); }
    void on_drag(const engine::PointerEvent& e) override { follow(e); }
};

TEST_F(Pointers, AStickKnobFollowsTheFingerWithinItsRadius) {
    auto& base = image(canvas->transform(), "Base", {150, -570}, {200, 200});
    auto& knob = element(base.transform(), "Knob", {0.5f, 0.5f}, {}, {60, 60});
    // The finger then hits the base itself. A hit on the knob would have to bubble up to reach the
    // Stick.
    knob.game_object().add_component<engine::Image>().raycast_target = false;
    auto& stick = base.game_object().add_component<Stick>();
    stick.knob = &knob;
    world.run_frames(1);

    // The base's centre is at (150, 570) on the screen, so this is 10 right and 10 up, about 14 in
    // length and inside the radius of 40.
    input->script().touch_down(0, at(160, 560));
    world.run_frames(1);
    EXPECT_NEAR(stick.offset.x, 10, 1e-3f);
    EXPECT_NEAR(stick.offset.y, 10, 1e-3f);
    input->script().touch_move(0, at(400, 570));  // far to the right
    world.run_frames(1);
    EXPECT_NEAR(stick.offset.x, 40, 1e-3f);
    EXPECT_NEAR(stick.offset.y, 0, 1e-3f);
    auto c = knob.screen_corners();
    // Corners 0 and 2 are opposite, so their mean is the knob's centre: 150 for the base plus the
    // clamped 40.
    EXPECT_NEAR((c[0].x + c[2].x) / 2, 190, 0.01f);
    // An undrawn frame lays nothing out after its updates; the next frame's
    // layout takes the move into the knob's placement and keeps it there.
    world.run_frames(1);
    EXPECT_EQ(knob.anchored_position, (Vec2{40, 0}));
    c = knob.screen_corners();
    EXPECT_NEAR((c[0].x + c[2].x) / 2, 190, 0.01f);
}

}  // namespace
