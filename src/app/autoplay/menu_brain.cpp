#include "app/autoplay/menu_brain.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "progress/scene_names.h"

namespace app {
namespace {

// Questions and notices, answered the quick way.
constexpr std::array<std::string_view, 6> kDismiss = {"NO", "LATER",  "CLOSE",
                                                      "OK", "GOT IT", "SKIP"};

// A caption that is a plain number (a level's button, an upgrade's price).
std::optional<int> number_on(const SeenButton& b) {
    if (b.caption.empty() || b.caption.size() > 6 ||
        !std::all_of(b.caption.begin(), b.caption.end(),
                     [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoi(b.caption);
}

// The last number in a caption ("x3 800": 800), if any.
std::optional<int> last_number_on(const SeenButton& b) {
    const std::string& c = b.caption;
    const auto end = c.find_last_of("0123456789");
    if (end == std::string::npos) return std::nullopt;
    const auto start = c.find_last_not_of("0123456789", end);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    if (end + 1 - from > 6) return std::nullopt;
    return std::stoi(c.substr(from, end + 1 - from));
}

}  // namespace

std::optional<SeenButton> MenuBrain::in_fighter_selection(const MenuView& view) {
    const auto& buttons = view.buttons;
    if (!upgraded_) {
        std::optional<SeenButton> cheapest;
        for (const SeenButton& b : buttons) {
            const auto price = number_on(b);
            if (price && *price <= view.coins && (!cheapest || *price < *number_on(*cheapest)))
                cheapest = b;
        }
        if (cheapest) {
            upgraded_ = true;
            return cheapest;
        }
    }
    if (auto buy = find_button(buttons, "BUY")) {
        if (!tried_to_buy_) {
            tried_to_buy_ = true;
            return buy;
        }
        return find_button(buttons, "Previous Button");  // back to one it owns
    }
    if (!browsed_) {
        browsed_ = true;
        if (auto next = find_button(buttons, "Next Button")) return next;
    }
    if (auto play = find_button(buttons, "PLAY")) {
        upgraded_ = browsed_ = tried_to_buy_ = false;
        return play;
    }
    return std::nullopt;
}

std::optional<SeenButton> MenuBrain::in_store(const MenuView& view) {
    // A deal's button reads its count and its price ("x3 800").
    std::optional<SeenButton> cheapest;
    int cheapest_price = 0;
    for (const SeenButton& b : view.buttons) {
        const auto price = last_number_on(b);
        if (b.name != kGuiButtonName || !price || *price > view.coins) continue;
        if (!cheapest || *price < cheapest_price) {
            cheapest = b;
            cheapest_price = *price;
        }
    }
    if (cheapest && !bought_deal_) {
        bought_deal_ = true;
        return cheapest;
    }
    store_visited_ = true;
    return find_button(view.buttons, kGuiBackName);
}

std::optional<SeenButton> MenuBrain::choose(const MenuView& view) {
    const auto& buttons = view.buttons;
    if (view.scene == kravok::scene::main_menu && !store_visited_) {
        if (find_button(buttons, kGuiBackName)) return in_store(view);
        // The items screen (its OK would close it): on to the store.
        if (auto store = find_button(buttons, "STORE")) return store;
    }
    for (std::string_view label : kDismiss)
        if (auto b = find_button(buttons, label)) return b;

    if (view.scene == kravok::scene::level) {
        // Won: home to shop, on to the next level from there.
        if (auto next = find_button(buttons, "NEXT")) {
            won_pick_ = picked_;
            store_visited_ = bought_deal_ = false;  // the store again on the way
            if (next_beyond_selection_) return next;
            if (auto home = find_button(buttons, "HOME")) return home;
            return next;
        }
        if (auto restart = find_button(buttons, "RESTART")) return restart;
        return find_button(buttons, "level_start_panel");
    }
    if (view.scene != kravok::scene::main_menu) return std::nullopt;

    if (find_button(buttons, "Next Button")) return in_fighter_selection(view);
    // Level selection: the highest open level.
    std::optional<SeenButton> highest;
    for (const SeenButton& b : buttons)
        if (auto n = number_on(b); n && (!highest || *n > *number_on(*highest))) highest = b;
    if (!store_visited_)
        if (auto items = find_button(buttons, "ITEMS")) return items;
    if (highest) {
        picked_ = *number_on(*highest);
        // Won before and still the highest: the levels after it are not in
        // the selection, only behind the result's NEXT.
        next_beyond_selection_ = picked_ == won_pick_;
        return highest;
    }
    return find_button(buttons, "PLAY");
}

}  // namespace app
