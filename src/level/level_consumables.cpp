/*
 * Spends stored air strikes and medic packs from two buttons and keeps their counts on screen.
 * Each press passes the same gates in order: a running fight, stock in the preferences (at zero
 * the store opens and the press ends there), then a check that the item would have an effect. Only
 * after these does take_one lower the stock, and only when that succeeds does the effect happen.
 * The preferences hold the counts, so refresh rereads them rather than keeping a copy here.
 */
#include "level/level_consumables.h"

#include <string>

#include "combat/sound/global_audio_player.h"
#include "combat/units/health_system.h"
#include "level/air_strike_movement.h"
#include "level/state/game_manager.h"
#include "menus/store/store1.h"
#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace kravok {

namespace {

constexpr engine::Color kEmptyTint(0.45f, 0.45f, 0.45f, 0.6f);

// Greys by tint alone: the button still takes presses at 0, which is how a press can open the
// store. Either reference may be unset.
void show_count(engine::Button* button, engine::Text* label, int count) {
    if (label) label->set_text(std::to_string(count));
    if (button) button->normal_color = count > 0 ? engine::Color::white() : kEmptyTint;
}

}  // namespace

void level_consumables::register_messages(engine::MessageTable& t) {
    t.on("use_air_strike", &level_consumables::use_air_strike);
    t.on("use_medic_pack", &level_consumables::use_medic_pack);
    t.on("refresh", &level_consumables::refresh);
    t.on("refresh_values", &level_consumables::refresh);
}

void level_consumables::start() {
    refresh();
}

void level_consumables::update() {
    const store1* screen = store.get();
    engine::GameObject* blocker = store_blocker.get();
    const bool open = screen && screen->is_store_selected;
    // Compared first, so set_active is called only when the store's state and the blocker's
    // differ.
    if (blocker && blocker->active_self() != open) blocker->set_active(open);
}

void level_consumables::refresh() {
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    show_count(air_strike_button.get(), air_strike_count_text.get(),
               prefs.get_int(pref::air_strike_count));
    show_count(medic_pack_button.get(), medic_pack_count_text.get(),
               prefs.get_int(pref::medic_pack_count));
}

bool level_consumables::playing() const {
    // A time scale of 0 counts as not playing, so presses do nothing while the fight is frozen.
    return !GameManager::is_game_ended && world().time().time_scale() > 0 &&
           world().find_with_tag("Player") != nullptr;
}

bool level_consumables::take_one(std::string_view count_key, std::string_view used_key) {
    engine::PreferencesStore& prefs = engine::PreferencesStore::of(world());
    const int count = prefs.get_int(count_key);
    if (count <= 0) return false;
    // Stock and use counter change together: with 3 left and 4 used, one press stores 2 and 5. The
    // refresh comes afterwards so that it reads the new count.
    prefs.transaction([&] {
        prefs.set_int(count_key, count - 1);
        prefs.set_int(used_key, prefs.get_int(used_key) + 1);
    });
    refresh();
    return true;
}

// True means the stock was at 0, even with no store set to open, so the caller must stop on it.
bool level_consumables::offer_store_when_out(std::string_view count_key, store1::Shelf shelf) {
    if (engine::PreferencesStore::of(world()).get_int(count_key) > 0) return false;
    if (store1* screen = store.get()) {
        // The store freezes time only the first time it is drawn; the
        // fight must stand still at every visit.
        screen->called = false;
        screen->open_store(shelf);
    }
    return true;
}

bool level_consumables::strike_would_do_something() const {
    // A jet still waiting to set off takes every enemy standing when it
    // does: a second press meanwhile (a double tap) would be spent on
    // nobody, as would one with no enemy left in the fight.
    std::string tag = air_strike_movement{}.target_tag;
    // With no jet in the world the tag is the default of a fresh air_strike_movement; otherwise it
    // comes from the last jet listed.
    for (air_strike_movement* jet : world().find_objects_of_type<air_strike_movement>()) {
        if (!jet->call_destruction) return false;
        tag = jet->target_tag;
    }
    for (engine::GameObject* enemy : world().find_all_with_tag(tag)) {
        auto* health = enemy->get_component<HealthSystem>();
        // An enemy without a HealthSystem counts as standing.
        if (!health || !health->isDead()) return true;
    }
    return false;
}

void level_consumables::use_air_strike() {
    if (!playing() || !aircraft) return;
    if (offer_store_when_out(pref::air_strike_count, store1::Shelf::AirStrikes)) return;
    if (!strike_would_do_something()) return;
    if (!take_one(pref::air_strike_count, pref::air_strikes_used)) return;
    world().instantiate(aircraft, engine::Vec3::zero(), engine::Quat::identity());
}

void level_consumables::use_medic_pack() {
    if (!playing()) return;
    if (offer_store_when_out(pref::medic_pack_count, store1::Shelf::MedicPacks)) return;
    engine::GameObject* fighter = world().find_with_tag("Player");
    auto* health = fighter ? fighter->get_component<HealthSystem>() : nullptr;
    if (!health || health->isDead() || health->CurrentHp >= health->MaxHp) return;
    if (!take_one(pref::medic_pack_count, pref::medic_packs_used)) return;
    // Adds just the missing part: at 30 of 100 it asks for 70.
    health->AddHealth(health->MaxHp - health->CurrentHp);
    const engine::Vec3 at = fighter->transform().position();
    if (medic_effect) world().instantiate(medic_effect, at, engine::Quat::identity());
    if (!medic_sound.empty()) GlobalAudioPlayer::PlaySFXAtPosition(medic_sound, at);
}

}  // namespace kravok
