#include "combat/items/breakable_object.h"

#include "combat/sound/global_audio_player.h"
#include "platform/physics/rigidbody.h"

namespace kravok {

namespace {
// Drops leave the broken prop straight upwards at this speed.
constexpr float kDropSpeed = 8.0f;
}  // namespace

void BreakableObject::start() {
    // Attacks look for props on this layer.
    game_object().set_layer(engine::layer::DestroyableObject);
}

void BreakableObject::Hit(DamageObject& d) {
    const engine::Vec3 here = transform().position();
    if (!hitSFX.empty()) GlobalAudioPlayer::PlaySFXAtPosition(hitSFX, here);

    if (destroyedGO) {
        engine::GameObject* broken =
            world().instantiate(destroyedGO, here, engine::Quat::identity());
        if (broken && orientToImpactDir) {
            if (engine::GameObject* attacker = d.inflictor.get()) {
                // Pieces fly away from the attacker: sign 0 counts as +1.
                const float side = attacker->transform().position().x - here.x < 0 ? -1.0f : 1.0f;
                broken->transform().set_forward(engine::Vec3::forward() * side);
            }
        }
    }

    if (spawnItem && static_cast<float>(world().random().range(0, 100)) < spawnChance) {
        if (engine::GameObject* item =
                world().instantiate(spawnItem, here, engine::Quat::identity())) {
            if (auto* body = item->get_component<engine::Rigidbody>())
                body->set_velocity(engine::Vec3::up() * kDropSpeed);
        }
    }

    if (destroyOnHit) world().destroy(&game_object());
}

}  // namespace kravok
