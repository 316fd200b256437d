/*
 * Gathers the objects tagged Player once at start, then compares their distances to the pack in
 * each late update. A fighter close enough goes to AddHealthToPlayer, which heals, plays the
 * effect and sound, and destroys the pack.
 */
#include "combat/items/health_pickup.h"

#include "combat/sound/global_audio_player.h"
#include "combat/units/health_system.h"

namespace kravok {

void HealthPickup::start() {
    Players.clear();
    for (engine::GameObject* p : world().find_all_with_tag("Player")) Players.emplace_back(p);
}

void HealthPickup::late_update() {
    const engine::Vec3 here = transform().position();
    for (const auto& ref : Players) {
        engine::GameObject* p = ref.get();
        // Strictly nearer: with the default range of 1.0, a distance of 0.99 collects the pack and
        // exactly 1.0 does not.
        if (p && engine::distance(p->transform().position(), here) < pickUpRange)
            AddHealthToPlayer(p);
    }
}

void HealthPickup::AddHealthToPlayer(engine::GameObject* player) {
    if (!player) return;
    if (auto* health = player->get_component<HealthSystem>()) {
        health->AddHealth(RestoreHP);
    } else {
        // A fighter without a HealthSystem gets only this warning; the pack is still used up
        // below.
        engine::log_warning("no health system found on gameObject '" + player->name() + "'.");
    }
    const engine::Vec3 here = transform().position();
    if (pickupEffect) world().instantiate(pickupEffect, here, engine::Quat::identity());
    if (!pickupSFX.empty()) GlobalAudioPlayer::PlaySFXAtPosition(pickupSFX, here);
    world().destroy(&game_object());
}

}  // namespace kravok
