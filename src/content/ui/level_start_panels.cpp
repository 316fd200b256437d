/*
 * Builds the canvas objects a player meets before a level's fight and wires up their buttons. The
 * walk-in overlay and the start panel sit side by side on the canvas, while the information card
 * and the tutorial hang under the start panel. Presses leave as messages, "skip" to the entry
 * object and "start_the_game" to the starter. The tutorial is built switched off; a component on
 * the start panel switches it on once the information card is inactive, then removes itself.
 */
#include "content/ui/level_start_panels.h"

#include <string>

#include "content/ui/panel_kit.h"
#include "effects/self_timers.h"
#include "level/tutorial.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/button_navigation.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::World;

GameObject& build_entry_panel(World& world, Transform& canvas, GameObject& entry, int level_no) {
    engine::RectTransform& rect = engine::create_ui_element(world, "entry_panel", canvas);
    rect.stretch();
    GameObject& panel = rect.game_object();
    engine::Text& title = panel::caption(world, rect.transform(), "LEVEL " + std::to_string(level_no),
                                         {0, 220}, {900, 110}, 84, panel::kGold);
    title.bold = true;
    panel::pop_in(world, title.game_object(), 0.4f, 1.4f);
    // Anchored to the bottom right corner, 120 left of it and 70 up, so it keeps to that corner
    // whatever the canvas size.
    engine::Button& skip = engine::create_button(world, rect.transform(), "SKIP", {1, 0},
                                                 {-120, 70}, {180, 72}, panel::kCalm, 30);
    // Holds a Ref, not the reference passed in: the button may outlive the entry object, and a
    // press after that finds null and does nothing.
    skip.add_on_click([to = engine::Ref<GameObject>(&entry)] {
        if (GameObject* o = to.get()) o->send_message("skip", {}, engine::Receiver::Required);
    });
    panel::keys(panel, &skip, &skip);
    return panel;
}

GameObject& build_info_panel(World& world, Transform& start_panel) {
    GameObject& info = panel::overlay(world, start_panel, "info", 0.45f);
    engine::RectTransform& box = panel::card(world, info.transform(), {900, 400});
    Transform& at = box.transform();
    panel::caption(world, at, "HOW TO WIN", {0, 140}, {700, 60}, 40, panel::kGold).bold = true;
    panel::caption(world, at,
                   "Clear every wave of enemies; walk on where the hand points.\n"
                   "Crates hide health packs; weapons lie on the ground.\n"
                   "Each level won pays coins and opens the next.",
                   {0, 20}, {860, 170}, 25);
    engine::Button& ok = engine::create_button(world, at, "OK", {0.5f, 0.5f}, {0, -140}, {200, 72},
                                               panel::kGo, 30);
    // Hiding the card is enough to move on: TutorialAfterInfo polls its active flag and brings the
    // tutorial at its next update.
    ok.add_on_click([panel = engine::Ref<GameObject>(&info)] {
        if (GameObject* o = panel.get()) o->set_active(false);
    });
    panel::keys(info, &ok, &ok);
    panel::pop_in(world, box.game_object());
    return info;
}

// The first-run tutorial waits until the information panel is closed (or
// was never shown): one card at a time.
class TutorialAfterInfo : public engine::Component {
  public:
    engine::Ref<GameObject> info;
    engine::Ref<GameObject> tutorial;
    void update() override {
        GameObject* i = info.get();
        // Asks for the card's own flag, so a start panel hidden above it does not count as closing
        // it. A null ref does count as closed, so a destroyed card cannot hold the tutorial back.
        if (i && i->active_self()) return;
        if (GameObject* t = tutorial.get()) t->set_active(true);
        // One shot: left alive, it would switch the tutorial on again at every update, even after
        // the last hint had put it away.
        world().destroy(this);
    }
};

// One tutorial card. `name` becomes its object's name; `operation` is what its button asks of the
// holder, the object carrying kravok::tutorial.
struct Hint {
    const char* name;
    const char* title;
    const char* text;
    const char* button;
    const char* operation;
};

// In the order of the slots in build_tutorial. The texts spell out the keys, so a changed control
// needs its text changed here too.
constexpr Hint kHints[] = {
    {"move_tut_panel", "MOVE",
     "The arrow keys, the pad's stick or the on-screen stick\n"
     "walk you along the street and in and out of the depth.",
     "NEXT", "Zoom_tut"},
    {"zoom_btn_panel", "FIGHT",
     "Z or PUNCH punches, X or KICK kicks, Space or JUMP jumps\n"
     "(strike in the air: a jump kick), hold C or BLOCK to block.",
     "NEXT", "zoom_move_tut"},
    {"shoot_tut_panel", "HELP FROM ABOVE",
     "In a tight spot, A calls an air strike on every enemy in sight\n"
     "and S uses a medic pack. Buy more in the store.",
     "GOT IT", "complete_tut"},
};

GameObject& build_tutorial(World& world, Transform& start_panel) {
    engine::RectTransform& rect = engine::create_ui_element(world, "tutorial", start_panel);
    rect.stretch();
    GameObject& holder = rect.game_object();
    auto& tut = holder.add_component<kravok::tutorial>();
    // Matched to kHints by index, so both need the same order and length: a fourth hint without a
    // fourth slot would write through a pointer past the array's end.
    engine::Ref<GameObject>* slots[] = {&tut.move_tut_panel, &tut.zoom_btn_panel,
                                        &tut.shoot_tut_panel};
    for (std::size_t i = 0; i < std::size(kHints); ++i) {
        const Hint& h = kHints[i];
        GameObject& hint = panel::overlay(world, rect.transform(), h.name, 0.35f);
        engine::RectTransform& box = panel::card(world, hint.transform(), {900, 300});
        Transform& at = box.transform();
        panel::caption(world, at, h.title, {0, 100}, {760, 54}, 38, panel::kGold).bold = true;
        panel::caption(world, at, h.text, {0, 10}, {860, 110}, 25);
        engine::Button& next = panel::button(world, at, h.button, {0, -100}, {220, 68}, panel::kGo,
                                             holder, h.operation, 28);
        panel::keys(hint, &next, nullptr);
        panel::slide_in(world, box.game_object(), {0, -300});
        *slots[i] = &hint;
    }
    // Off until TutorialAfterInfo switches it on; otherwise the hints would come up together with
    // the information card.
    holder.set_active(false);
    return holder;
}

}  // namespace

LevelStartPanels build_level_start_panels(World& world, Transform& canvas, GameObject& entry,
                                          GameObject& starter, int level_no) {
    LevelStartPanels panels;
    panels.entry_panel = &build_entry_panel(world, canvas, entry, level_no);

    GameObject& start = panel::overlay(world, canvas, "level_start_panel", 0.35f);
    // The whole screen is the start button: a tap anywhere starts.
    auto& tap = start.add_component<engine::Button>();
    tap.add_on_click([to = engine::Ref<GameObject>(&starter)] {
        if (GameObject* o = to.get()) o->send_message("start_the_game", {}, engine::Receiver::Required);
    });
    engine::Text& hint = panel::caption(world, start.transform(), "TAP TO START", {0, 180},
                                        {900, 90}, 64, panel::kGold);
    hint.bold = true;
    panel::caption(world, start.transform(), "or press Return / pad A", {0, 128}, {900, 40}, 26);
    panel::pop_in(world, hint.game_object(), 0.7f, 1.5f);
    // The button fills the screen and has no outline of its own, so the keys can press it but no
    // ring is drawn.
    panel::keys(start, &tap, nullptr).draw_ring = false;

    // Over the start panel, so they come with it and stand in front of it.
    panels.info = &build_info_panel(world, start.transform());
    // Both refs must be set before its first update: with them empty it would take the card as
    // closed, find no tutorial and destroy itself.
    auto& sequence = start.add_component<TutorialAfterInfo>();
    sequence.info = panels.info;
    sequence.tutorial = &build_tutorial(world, start.transform());
    panels.start_panel = &start;
    return panels;
}

}  // namespace content
