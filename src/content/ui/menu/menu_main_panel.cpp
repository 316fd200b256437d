// The main panel (title, balance, play, items, settings, rate, share,
// exit), the advertisement panel beside it (house ads, more games), and the
// exit panel with its want-to-rate question and the thanks after a share.
#include "content/ui/house_ads_ui.h"
#include "content/ui/menu/menu_keys.h"
#include "content/ui/menu/menu_screens.h"
#include "content/ui/menu/menu_widgets.h"
#include "menus/hub/main_menu_1.h"
#include "platform/core/engine.h"
#include "platform/prefs/preferences_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "progress/preference_keys.h"

namespace content {
namespace {

using engine::Ref;
using kravok::main_menu_1;
using menu::Action;

// Runs `op` on the menu while it is there.
template <class Op>
Action on_main_menu(Ref<main_menu_1> m, Op op) {
    // The callback keeps its own copies of the Ref and of op, and looks the menu up at each press.
    // That is why the ops below can take a main_menu_1& and need no null check of their own.
    return [m, op] {
        if (main_menu_1* menu = m.get()) op(*menu);
    };
}

// The exit panel asks first whether the player enjoys the game, until
// that was answered once; then it offers the rating page.
class exit_panel_view : public engine::Component {
  public:
    // Either reference can still be empty, because the component is added before the two halves of
    // the panel are built; both are therefore tested before use.
    Ref<engine::GameObject> question;
    Ref<engine::GameObject> body;

    void on_enable() override {
        const auto& prefs = engine::PreferencesStore::of(world());
        // The stored value -1 stands for "not answered yet". The YES and NO buttons pass 1 and 0
        // to yes_or_no, so neither answer can be confused with it.
        if (engine::GameObject* q = question.get())
            q->set_active(prefs.get_int(kravok::pref::yes_no_rate_us) == -1);
        // Sets the body at once to match the question; otherwise it would keep its state from the
        // last time the panel was open until the next update.
        update();
    }
    // Follows the question by looking at it each frame, so whatever hides the question brings up
    // the body without having to know about this component. With the question active the body is
    // off; with it inactive, or with no question at all, the body is on.
    void update() override {
        engine::GameObject* q = question.get();
        if (engine::GameObject* b = body.get()) b->set_active(!q || !q->active_self());
    }
};

// Adds a centred line of text to a popup or to one half of it; y is measured from the middle of
// the parent, upwards.
engine::Text& panel_note(engine::World& world, engine::Transform& parent, std::string text,
                         float y) {
    engine::Text& t =
        engine::create_label(world, parent, std::move(text), {0.5f, 0.5f}, {0, y}, {560, 90}, 26);
    return t;
}

}  // namespace

// Stores main_menu_panel and adv_panel in the menu. build_items_panel and build_header_bar copy
// both from there, so this builder has to run before them.
void build_main_panel(MenuScreens& s) {
    main_menu_1& m = *s.menu;
    engine::GameObject& panel = menu::panel(s.world, s.canvas, "main_menu_panel");
    // canvas_keys finds the panel by this component when it goes through the canvas's children;
    // without it the shared navigator would never be given PLAY and EXIT.
    panel.add_component<menu::panel_keys>();
    engine::Transform& at = panel.transform();
    m.main_menu_panel = &panel;

    engine::Text& title =
        engine::create_label(s.world, at, "KRAVOK", {0.5f, 0.5f}, {0, 230}, {900, 150}, 110);
    title.bold = true;
    engine::create_label(s.world, at, "STICKMAN STREET FIGHT", {0.5f, 0.5f}, {0, 150}, {700, 40},
                         26)
        .color = menu::colors::gold;
    m.coins_text = &menu::coin_label(s.world, at, {1, 1}, {-150, -60});

    Ref<main_menu_1> ref = s.menu;
    // The buttons are placed by their centres. PLAY is 110 high at y 30 and so reaches down to
    // -25, while the 80 high row at -95 begins at -55, which leaves a gap of 30. In that row ITEMS
    // ends at x -10 and SETTINGS starts at 10.
    engine::Button& play =
        menu::button(s.world, at, "PLAY", {0.5f, 0.5f}, {0, 30}, {340, 110}, menu::colors::play,
                     on_main_menu(ref, [](main_menu_1& mm) { mm.play_btn_presssed(); }), 46);
    menu::focus_first(play);
    menu::button(s.world, at, "ITEMS", {0.5f, 0.5f}, {-135, -95}, {250, 80}, menu::colors::action,
                 on_main_menu(ref, [](main_menu_1& mm) { mm.nec_open(); }));
    menu::button(s.world, at, "SETTINGS", {0.5f, 0.5f}, {135, -95}, {250, 80}, menu::colors::action,
                 on_main_menu(ref, [](main_menu_1& mm) { mm.setting_btn_pressed(); }));
    menu::button(s.world, at, "RATE US", {0.5f, 0.5f}, {-135, -200}, {250, 70}, menu::colors::quiet,
                 on_main_menu(ref, [](main_menu_1& mm) { mm.rate_us_main_menu(); }), 24);
    menu::button(s.world, at, "SHARE", {0.5f, 0.5f}, {135, -200}, {250, 70}, menu::colors::quiet,
                 on_main_menu(ref, [](main_menu_1& mm) { mm.share_btn_pressed(); }), 24);
    engine::Button& exit =
        menu::button(s.world, at, "EXIT", {0, 1}, {110, -60}, {170, 70}, menu::colors::warning,
                     on_main_menu(ref, [](main_menu_1& mm) { mm.exit(); }), 26);
    menu::back_button(exit);
    // The menu also keeps the EXIT button's object, so it can reach the button itself and not only
    // receive its presses.
    m.close_btn = &exit.game_object();

    // The advertisement panel: the makers' other games, the rotating tile
    // and the new-games button on the left, the more-games page on the right.
    engine::GameObject& adv = menu::panel(s.world, s.canvas, "adv_panel");
    build_native_icon_tile(s.world, adv.transform(), {0, 0.5f}, {130, 20});
    build_top_new_games_button(s.world, adv.transform(), {0, 0.5f}, {130, -150});
    engine::Image& more =
        engine::create_image(s.world, adv.transform(), "more_games", {1, 0}, {-140, 80}, {250, 120},
                             engine::Color(0, 0, 0, 0.45f));
    // The caption hangs from the tile's top edge and the button below stands on its bottom edge,
    // so a change to the tile's height moves them apart or together.
    engine::create_label(s.world, more.transform(), "More from the makers", {0.5f, 1}, {0, -25},
                         {240, 36}, 19);
    menu::button(s.world, more.transform(), "MORE GAMES", {0.5f, 0}, {0, 40}, {220, 56},
                 menu::colors::quiet,
                 on_main_menu(ref, [](main_menu_1& mm) { mm.more_game_pressed(); }), 22);
    // This panel gets no panel_keys, so canvas_keys passes over it and the main panel keeps the
    // first and back buttons while both are shown.
    m.adv_panel = &adv;
}

void build_exit_panels(MenuScreens& s) {
    main_menu_1& m = *s.menu;
    Ref<main_menu_1> ref = s.menu;

    menu::Popup exit = menu::popup(s.world, s.canvas, "rate_us_panel", {680, 420}, "LEAVING?");
    m.rate_us_panel = &exit.root;
    auto& view = exit.root.add_component<exit_panel_view>();

    // The body and the question are both children of the same box and take up the same space, so
    // only one may be active at a time; exit_panel_view sees to that.
    engine::GameObject& body = menu::panel(s.world, exit.box, "rate_body");
    panel_note(s.world, body.transform(), "Before you go: a rating helps the game a lot.", 70);
    engine::Button& rate = menu::button(
        s.world, body.transform(), "RATE US", {0.5f, 0.5f}, {-150, -30}, {260, 80},
        menu::colors::play, on_main_menu(ref, [](main_menu_1& mm) { mm.rate_us_main_menu(); }));
    menu::focus_first(rate);
    menu::button(s.world, body.transform(), "SHARE", {0.5f, 0.5f}, {150, -30}, {260, 80},
                 menu::colors::action,
                 on_main_menu(ref, [](main_menu_1& mm) { mm.share_btn_pressed(); }));
    // Mind the method names: QUIT runs close_btn_rate_us, while STAY, which is also the back
    // button, runs close_exit_panel.
    menu::button(s.world, body.transform(), "QUIT", {0.5f, 0.5f}, {-150, -140}, {260, 80},
                 menu::colors::warning,
                 on_main_menu(ref, [](main_menu_1& mm) { mm.close_btn_rate_us(); }));
    menu::back_button(menu::button(
        s.world, body.transform(), "STAY", {0.5f, 0.5f}, {150, -140}, {260, 80},
        menu::colors::quiet, on_main_menu(ref, [](main_menu_1& mm) { mm.close_exit_panel(); })));

    engine::GameObject& question = menu::panel(s.world, exit.box, "want_to_rate");
    panel_note(s.world, question.transform(), "Enjoying Kravok?", 50);
    menu::focus_first(menu::button(s.world, question.transform(), "YES", {0.5f, 0.5f}, {-150, -80},
                                   {260, 90}, menu::colors::play,
                                   on_main_menu(ref, [](main_menu_1& mm) { mm.yes_or_no(1); })));
    menu::button(s.world, question.transform(), "NO", {0.5f, 0.5f}, {150, -80}, {260, 90},
                 menu::colors::warning,
                 on_main_menu(ref, [](main_menu_1& mm) { mm.yes_or_no(0); }));
    // The menu and the view both refer to the same question object. The view turns it on or off
    // when the panel opens, and after that only reads its state.
    m.want_to_rate = &question;
    view.question = &question;
    view.body = &body;
    // Switched off only once the view has both halves, so the next opening runs on_enable with its
    // references in place.
    exit.root.set_active(false);

    // After a share from the exit panel: thanks, and the way out.
    menu::Popup thanks = menu::popup(s.world, s.canvas, "share_panal1", {620, 360}, "THANK YOU");
    panel_note(s.world, thanks.box, "Thanks for sharing Kravok. See you soon!", 40);
    menu::button(s.world, thanks.box, "QUIT", {0.5f, 0.5f}, {-140, -100}, {240, 80},
                 menu::colors::warning,
                 on_main_menu(ref, [](main_menu_1& mm) { mm.close_share_btn(); }));
    // BACK needs nothing from the menu: it just hides this popup, through a Ref to the popup's
    // root that is checked at the press.
    Ref<engine::GameObject> thanks_ref(&thanks.root);
    menu::back_button(menu::button(s.world, thanks.box, "BACK", {0.5f, 0.5f}, {140, -100},
                                   {240, 80}, menu::colors::quiet, [thanks_ref] {
                                       if (engine::GameObject* p = thanks_ref.get())
                                           p->set_active(false);
                                   }));
    thanks.root.set_active(false);
    m.share_panal1 = &thanks.root;
}

}  // namespace content
