#include "options/options_menu.h"

#include "menus/audio/click.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/button_navigation.h"
#include "platform/ui/graphic.h"

namespace kravok {

namespace {
// The tab of the page shown stands out; the others are dimmed.
constexpr float kOtherTabAlpha = 0.55f;
}  // namespace

void options_menu::open() {
    send_click(world());
    game_object().set_active(true);
    show_page(0);
    // Each opening starts on the first row of the first page.
    auto* keys = get_component<engine::ButtonNavigator>();
    if (engine::Button* first = pages.empty() ? nullptr : pages.front().first.get();
        keys && first && first->is_active_and_enabled())
        keys->focus(first);
}

void options_menu::close() {
    send_click(world());
    game_object().set_active(false);
}

void options_menu::show_page(int index) {
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    if (index != shown_ && game_object().active_self()) send_click(world());
    shown_ = index;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        const Page& page = pages[static_cast<std::size_t>(i)];
        if (engine::GameObject* root = page.root.get()) root->set_active(i == index);
        if (engine::Button* tab = page.tab.get()) {
            if (auto* look = tab->get_component<engine::Graphic>())
                look->color = look->color.with_alpha(i == index ? 1.0f : kOtherTabAlpha);
        }
    }
    // The focus stays on the tab that was pressed; the page's first row is
    // where an opening starts.
    if (auto* keys = get_component<engine::ButtonNavigator>())
        keys->first = pages[static_cast<std::size_t>(index)].first;
}

}  // namespace kravok
