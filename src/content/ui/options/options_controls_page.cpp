/*
 * Lays out the controls page as two columns of actions, each with a key button and a pad button,
 * plus headings, a hint line and a reset. Pressing a binding button only tells controls_capture to
 * begin waiting for that action. Captions and hint are read again from the capture and the stored
 * bindings each frame, so a new binding or a reset shows up without the page being told. The page
 * handed back names its root and the button the keys start on.
 */
#include "combat/input/control_bindings.h"
#include "content/ui/options/options_pages.h"
#include "content/ui/options/options_rows.h"
#include "options/controls_capture.h"
#include "platform/core/engine.h"
#include "platform/prefs/preferences_store.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content::options {
namespace {

using engine::Vec2;
using kravok::ControlAction;

// The width fits the offsets below: a name ends at 190, the key button spans 197 to 333 and the
// pad button 340 to 476, which leaves 7 between neighbours.
constexpr Vec2 kBindSize{136, 46};
constexpr float kBindRowGap = 56;
// Each column: the action's name, its key, its pad button.
constexpr float kNameWidth = 190;
constexpr float kKeyFromName = 265;
constexpr float kPadFromName = 408;
// The left column ends at -482 + 476 = -6 and the right one at 12 + 476 = 488, just inside the
// half width of 500 of the card it is built on.
constexpr float kColumns[] = {-482, 12};
// Six rows on the left, five and the reset on the right.
constexpr int kRowsInFirstColumn = 6;
// Position in this list decides the place on the page: the first six fill the left column from the
// top, the rest the right one.
constexpr ControlAction kOrder[] = {
    ControlAction::MoveLeft,  ControlAction::MoveRight, ControlAction::MoveUp,
    ControlAction::MoveDown,  ControlAction::Jump,      ControlAction::Pause,
    ControlAction::Punch,     ControlAction::Kick,      ControlAction::Block,
    ControlAction::AirStrike, ControlAction::MedicPack,
};

struct BindingRows {
    engine::World& world;
    engine::Transform& page;
    // Copied into the buttons' closures, which test it for null on each use.
    engine::Ref<kravok::controls_capture> capture;
};

// One action: its name, [key] and [pad]; a press waits for the new one.
engine::Button& binding_row(const BindingRows& r, ControlAction action, Vec2 at) {
    const kravok::ControlActionInfo& info = kravok::control_action(action);
    row_name(r.world, r.page, std::string(info.label), at, kNameWidth);
    // The closures below outlive this call and the BindingRows passed in, so they capture the
    // world itself and copies of the rest, never `r`.
    engine::World& world = r.world;
    engine::Button* first = nullptr;
    for (const bool pad : {false, true}) {
        auto caption = [&world, capture = r.capture, action, pad] {
            // While this very button waits, the prompt takes the place of the stored binding; the
            // action's other button keeps its caption.
            if (const kravok::controls_capture* c = capture.get(); c && c->waiting_for(action, pad))
                return std::string("PRESS...");
            const kravok::ControlBindings b =
                kravok::stored_bindings(engine::PreferencesStore::of(world));
            return pad ? kravok::pad_caption(b.pad_button(action))
                       : kravok::key_caption(b.key(action));
        };
        engine::Button& b = live_button(
            world, r.page, {at.x + (pad ? kPadFromName : kKeyFromName), at.y}, kBindSize, caption,
            [capture = r.capture, action, pad] {
                if (kravok::controls_capture* c = capture.get()) c->begin(action, pad);
            },
            pad ? kQuietColor : kButtonColor);
        // The caption changes with the binding, so the object's name is built from the action's id
        // instead.
        b.game_object().set_name(std::string(info.id) + (pad ? " pad" : " key"));
        // A fixed key is still shown but cannot be pressed; the action's pad button stays open to
        // change.
        if (!pad && info.key_fixed) b.interactable = false;
        if (!first) first = &b;
    }
    return *first;
}

}  // namespace

kravok::options_menu::Page build_controls_page(const PageArea& a,
                                               kravok::controls_capture& capture) {
    engine::RectTransform& page = engine::create_ui_element(a.world, "controls_page", a.card);
    page.stretch();
    engine::Transform& at = page.transform();
    // Rows go down from here in steps of 56, so with a centre of 0 the first is at 90 and the
    // sixth at -190. Headings and hint stand above it.
    const float top = a.centre.y + 90;
    for (const float x : kColumns) {
        for (const auto& [what, dx] : {std::pair{"KEY", kKeyFromName}, {"PAD", kPadFromName}}) {
            engine::create_label(a.world, at, what, {0.5f, 0.5f}, {x + dx, top + 40},
                                 {kBindSize.x, 30}, 20)
                .color = engine::Color(1, 1, 1, 0.6f);
        }
    }
    engine::Ref<kravok::controls_capture> waiting(&capture);
    live_label(
        a.world, at, {0, top + 68}, {900, 28},
        [waiting] {
            const kravok::controls_capture* c = waiting.get();
            return c ? c->hint() : std::string();
        },
        20)
        .alignment = engine::TextAnchor::MiddleCenter;
    BindingRows rows{a.world, at, &capture};
    engine::Button* first = nullptr;
    int i = 0;
    for (ControlAction action : kOrder) {
        const int column = i < kRowsInFirstColumn ? 0 : 1;
        // Index 5 is the last row on the left; index 6 becomes row 0 on the right.
        const int row = column == 0 ? i : i - kRowsInFirstColumn;
        engine::Button& b = binding_row(
            rows, action, {kColumns[column], top - static_cast<float>(row) * kBindRowGap});
        if (!first) first = &b;
        ++i;
    }
    engine::World& world = a.world;
    // Takes the sixth slot of the right column, which has only five actions. It is centred at 12 +
    // 336.5 - 40 = 308.5. A seventh action on that side would land on it.
    action_button(
        world, at, "RESET TO DEFAULTS",
        {kColumns[1] + (kKeyFromName + kPadFromName) / 2 - 40,
         top - static_cast<float>(kRowsInFirstColumn - 1) * kBindRowGap},
        {330, kBindSize.y}, [&world] { kravok::reset_controls(world); }, kQuietColor, 22)
        .game_object()
        .set_name("RESET TO DEFAULTS");
    kravok::options_menu::Page made;
    made.root = &page.game_object();
    made.first = first;
    return made;
}

}  // namespace content::options
