/*
 * Compares the price read from a button's label with the stored coin balance at every update, and
 * recolours button and caption only when the answer changes.
 */
#include "content/ui/menu/affordable_look.h"

#include <charconv>
#include <string>

#include "platform/prefs/preferences_store.h"
#include "platform/ui/button.h"
#include "platform/ui/button_looks.h"
#include "platform/ui/text.h"
#include "progress/preference_keys.h"

namespace content::menu {

namespace {

// The label's price, or -1 when it shows none (a row at its last level).
int shown_price(const engine::Text& label) {
    // The whole text must be one number: "250" gives 250, while an empty label, "1,000" or a
    // number too big for int gives -1, which update() takes as affordable.
    const std::string& s = label.text();
    int price = -1;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), price);
    return error == std::errc() && end == s.data() + s.size() ? price : -1;
}

}  // namespace

// Keeps the caption's unfaded colour before the first update can fade it.
void affordable_look::start() {
    if (engine::Text* c = caption.get()) caption_color_ = c->color;
    affordable_ = true;
    update();
}

void affordable_look::update() {
    const engine::Text* label = price.get();
    if (!label) return;
    const int cost = shown_price(*label);
    const int coins = engine::PreferencesStore::of(world()).get_int(kravok::pref::total_coins);
    show(cost < 0 || coins >= cost);
}

void affordable_look::show(bool affordable) {
    if (affordable == affordable_) return;
    affordable_ = affordable;
    if (engine::Button* b = button.get())
        b->normal_color =
            affordable ? engine::button_look::kNormal : engine::button_look::kDisabled;
    if (engine::Text* c = caption.get()) {
        // Starts from the kept colour each time, so repeated switches never multiply the alpha
        // down further.
        c->color = caption_color_;
        if (!affordable) c->color.a *= engine::button_look::kDisabled.a;
    }
}

}  // namespace content::menu
