/*
 * Takes the game from boot to the main menu. awake() picks release or testing values, which
 * start() uses to fill in absent preferences before it begins the background load. That load is
 * held until now_start() releases it, and either of the two may come first: release_requested_
 * carries an early release over to a load that does not exist yet. Ad start-up and the loading
 * panel hang on one chain, from yes_consent() through consent_taken() to start_loading().
 */
#include "boot/preloadingscene.h"

#include "platform/core/shared_state.h"

#include "ads/advertisements.h"
#include "ads/read_date.h"
#include "boot/first_run_defaults.h"
#include "menus/store/show_values.h"
#include "platform/prefs/preferences_store.h"
#include "platform/services/platform_services.h"
#include "progress/scene_names.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(preloadingscene::ignore_country) preloadingscene::ignore_country;
static const engine::SharedStateReset preloadingscene_shared_state([] {
    preloadingscene::ignore_country = false;
});
namespace {

bool development_build(const engine::World& world) {
    if (auto* phone = world.service<engine::PlatformServices>()) return phone->development_build();
    // Without the platform's word, the safe side: no testing shortcuts.
    engine::log_warning("no platform services: the boot assumes a release build");
    return false;
}

}  // namespace

void preloadingscene::register_messages(engine::MessageTable& t) {
    t.on("yes_consent", &preloadingscene::yes_consent);
    t.on("consent_taken", &preloadingscene::consent_taken);
    t.on("now_start", &preloadingscene::now_start);
}

void preloadingscene::awake() {
    if (development_build(world())) {
        MakeTestingModeEnable();
    } else {
        // A release build overwrites whatever the scene set for these two fields, so testing
        // values left there have no effect.
        can_ignour_country = false;
        default_coins = 10;
    }
}

void preloadingscene::MakeTestingModeEnable() {
    if (engine::GameObject* checker = date_checker.get(); checker && !doNotAlterDateChecker) {
        // A release year long past opens the gate at once.
        if (auto* gate = checker->get_component<read_date>()) {
            gate->expected_year = 2010;
            gate->Check_For_Release();
        }
    }
    can_ignour_country = true;
    // Matters only while no coin total is stored: write_first_run_defaults() leaves an existing
    // total alone, even 0.
    default_coins = doNotIncreaseCoins ? 20 : 999999;
}

void preloadingscene::start() {
    yes_consent(true);
    ignore_country = can_ignour_country;
    set_player_prefs();

    asyncOperation = world().scenes().load_async(scene::main_menu);
    // Passes the flag rather than a plain false: a now_start() that ran before this load existed
    // found nothing to release, and its request would be lost here.
    asyncOperation->set_allow_scene_activation(release_requested_);

    if (!Advertisements::Instance(world()).UserConsentWasSet()) {
        if (engine::GameObject* d = dialog.get()) d->set_active(true);
        return;
    }
    if (engine::GameObject* d = dialog.get()) d->set_active(false);
    consent_taken();
}

void preloadingscene::yes_consent(bool temp) {
    // The answer is recorded before consent_taken() initializes the ads.
    Advertisements::Instance(world()).SetUserConsent(temp);
    if (engine::GameObject* d = dialog.get()) d->set_active(false);
    consent_taken();
}

void preloadingscene::consent_taken() {
    Advertisements::Instance(world()).Initialize();
    start_loading();
}

void preloadingscene::start_loading() {
    if (engine::GameObject* panel = loading_panel.get()) panel->set_active(true);
}

void preloadingscene::set_player_prefs() {
    write_first_run_defaults(engine::PreferencesStore::of(world()),
                             {default_coins, can_show_direct_rate_us});
    // Comes after the write, so counters already in the scene can pick up the new defaults.
    for (show_values* counter : world().find_objects_of_type<show_values>()) counter->show();
}

void preloadingscene::now_start() {
    // The fake progress may run out before start() has begun the load.
    release_requested_ = true;
    if (asyncOperation) asyncOperation->set_allow_scene_activation(true);
}

}  // namespace kravok
