#include "combat/hud/saved_coins_label.h"

#include <string>

#include "platform/prefs/preferences_store.h"
#include "platform/ui/text.h"
#include "progress/preference_keys.h"

namespace kravok {

void SavedCoinsLabel::refresh() {
    const auto* prefs = world().service<engine::PreferencesStore>();
    engine::Text* text = get_component<engine::Text>();
    if (!prefs || !text) return;
    const int saved = prefs->get_int(pref::total_coins);
    // A label renders its text anew on every change; most frames none.
    if (saved == shown_) return;
    shown_ = saved;
    text->set_text(std::to_string(saved));
}

}  // namespace kravok
