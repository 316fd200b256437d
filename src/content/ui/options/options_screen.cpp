/*
 * Assembles the options screen: an overlay with a card, a title, BACK, and one or two pages whose
 * tabs switch between them. The options_menu component on the overlay owns the list of pages, and
 * the buttons act through it. The sound page comes first because its first button is what the key
 * navigation is set up with, and the controls page's capture in turn needs that navigator.
 */
#include "content/ui/options/options_screen.h"

#include "content/ui/options/options_pages.h"
#include "content/ui/options/options_rows.h"
#include "content/ui/panel_kit.h"
#include "options/controls_capture.h"
#include "options/options_menu.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/button_navigation.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {
constexpr engine::Vec2 kCardSize{1000, 610};
}  // namespace

kravok::options_menu& build_options_screen(engine::World& world, engine::Transform& canvas,
                                           bool with_controls) {
    engine::GameObject& screen = panel::overlay(world, canvas, "options_screen", 0.7f);
    auto& menu = screen.add_component<kravok::options_menu>();
    engine::Transform& at = panel::card(world, screen.transform(), kCardSize).transform();
    panel::caption(world, at, "OPTIONS", {0, kCardSize.y / 2 - 45}, {600, 60}, 44, panel::kGold)
        .bold = true;
    panel::pop_in(world, at.game_object(), 0.85f, 3);

    // The closures of BACK and the tabs keep this reference and test it before use.
    engine::Ref<kravok::options_menu> to(&menu);
    engine::Button& back = options::action_button(
        world, at, "BACK", {0, -kCardSize.y / 2 + 50}, {240, 66},
        [to] {
            if (kravok::options_menu* m = to.get()) m->close();
        },
        panel::kGo, 28);

    options::PageArea area{world, at, {0, 0}};
    menu.pages.push_back(options::build_sound_page(area));
    engine::ButtonNavigator& navigator = panel::keys(screen, menu.pages.front().first.get(), &back);
    if (with_controls) {
        auto& capture = screen.add_component<kravok::controls_capture>();
        capture.keys = &navigator;
        // Pages are shown by index, so this push has to come second to match the order of the
        // tabs' words.
        menu.pages.push_back(options::build_controls_page(area, capture));
        // The tabs, over the pages; their words small enough for "SOUND &
        // SCREEN" to stand clear of its tab's edges.
        const char* tabs[] = {"SOUND & SCREEN", "CONTROLS"};
        for (int i = 0; i < 2; ++i) {
            // The tabs' centres are at -120 and 120; at 230 wide they leave 10 between them.
            engine::Button& tab = options::action_button(
                world, at, tabs[i], {(i == 0 ? -1.0f : 1.0f) * 120, kCardSize.y / 2 - 105},
                {230, 52},
                [to, i] {
                    if (kravok::options_menu* m = to.get()) m->show_page(i);
                },
                options::kButtonColor, 19);
            // Only set when there are two pages; with the sound page alone no tab is made.
            menu.pages[static_cast<std::size_t>(i)].tab = &tab;
        }
    }
    // Comes last, once the pages and their tabs are all in place.
    menu.show_page(0);
    return menu;
}

}  // namespace content
