/*
 * Runs the offer of a weapon as an exchange of messages with the fighters found at start. The late
 * update remembers in playerinRange who holds the offer and sends the in-range and out-of-range
 * messages. An incoming OnPickup plays the effects, equips the weapon and destroys the pickup.
 */
#include "combat/items/weapon_pickup.h"

#include "combat/fighter/player_combat.h"
#include "combat/sound/global_audio_player.h"

namespace kravok {

void WeaponPickup::register_messages(engine::MessageTable& t) {
    t.on("OnPickup", &WeaponPickup::OnPickup);
}

void WeaponPickup::start() {
    Players.clear();
    for (engine::GameObject* p : world().find_all_with_tag("Player")) Players.emplace_back(p);
}

void WeaponPickup::late_update() {
    const engine::Vec3 here = transform().position();
    for (const auto& ref : Players) {
        engine::GameObject* p = ref.get();
        if (!p) continue;
        const float d = engine::distance(p->transform().position(), here);
        // An offer is made only while nobody holds one. With range 1.0, a distance of 0.9 offers
        // and 1.1 withdraws, while exactly 1.0 changes nothing.
        if (d < pickUpRange && !playerinRange) {
            playerinRange = p;
            p->send_message("ItemInRange", engine::Ref<engine::GameObject>(game_object()));
            return;
        }
        // Only the fighter that was offered the weapon is told it is gone:
        // another fighter far away must not withdraw somebody else's offer.
        if (d > pickUpRange && playerinRange == p) {
            p->send_message("ItemOutOfRange", engine::Ref<engine::GameObject>(game_object()));
            playerinRange.reset();
        }
    }
}

void WeaponPickup::OnPickup(engine::GameObject* player) {
    if (pickupEffect)
        world().instantiate(pickupEffect, transform().position(), engine::Quat::identity());
    GlobalAudioPlayer::PlaySFX(SFX);
    GiveWeaponToPlayer(player);
    // Destroyed last, after the record has been handed over; this happens even when the player is
    // null or has no PlayerCombat.
    world().destroy(&game_object());
}

void WeaponPickup::GiveWeaponToPlayer(engine::GameObject* player) {
    if (!player) return;
    if (auto* combat = player->get_component<PlayerCombat>()) combat->equipWeapon(weapon);
}

}  // namespace kravok
