/*
 * Keeps the HUD's shortcuts and key captions in step with the player's bindings. follow() runs at
 * the start and on each update, but calls take() only when the preferences' revision has moved, so
 * an unchanged frame costs one comparison.
 */
#include "level/hud_shortcuts.h"

#include "combat/input/control_bindings.h"
#include "platform/core/world.h"
#include "platform/prefs/preferences_store.h"
#include "platform/ui/button.h"
#include "platform/ui/button_navigation.h"
#include "platform/ui/text.h"

namespace kravok {

void hud_shortcuts::follow() {
    const auto* prefs = world().service<engine::PreferencesStore>();
    if (!prefs) {
        // Without a preferences store nothing can change, so the defaults are applied once.
        if (!taken_) take(ControlBindings::defaults());
        return;
    }
    if (taken_ && prefs->revision() == revision_) return;
    revision_ = prefs->revision();
    take(stored_bindings(*prefs));
}

void hud_shortcuts::take(const ControlBindings& b) {
    taken_ = true;
    if (engine::ButtonNavigator* n = keys.get()) {
        // This replaces the navigator's whole list, so a shortcut added elsewhere is lost at the
        // next change of preferences.
        n->shortcuts = {
            {b.key(ControlAction::Pause), b.pad_button(ControlAction::Pause), pause},
            {b.key(ControlAction::AirStrike), b.pad_button(ControlAction::AirStrike), air_strike},
            {b.key(ControlAction::MedicPack), b.pad_button(ControlAction::MedicPack), medic_pack},
        };
    }
    if (engine::Text* t = air_strike_key.get())
        t->set_text(key_caption(b.key(ControlAction::AirStrike)));
    if (engine::Text* t = medic_pack_key.get())
        t->set_text(key_caption(b.key(ControlAction::MedicPack)));
}

}  // namespace kravok
