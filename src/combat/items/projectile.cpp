/*
 * Gives the body its velocity once at start and from then on acts only on trigger contacts, where
 * an enemy that can take damage receives the shared damage record.
 */
#include "combat/items/projectile.h"

#include "combat/units/i_damagable.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace kravok {

void Projectile::start() {
    // Speed and direction are read only here, so they must be set before start; the defaults, 10
    // and Left, give +10 along x.
    if (auto* body = get_component<engine::Rigidbody>())
        body->set_velocity({speed * static_cast<float>(to_int(direction)), 0, 0});
    if (auto* collider = get_component<engine::Collider>()) collider->set_is_trigger(true);
    if (EffectOnSpawn)
        world().instantiate(EffectOnSpawn, transform().position(), engine::Quat::identity());
}

void Projectile::on_trigger_enter(engine::Collider& other) {
    // Projectiles are the fighter's: they fly through everything that is
    // not an enemy, the fighter included.
    if (!alive() || !other.game_object().compare_tag("Enemy")) return;
    auto* target = other.game_object().get_component<IDamagable>();
    if (!target) return;
    // Without a damage record the target is not hit, yet destroyOnHit still removes the
    // projectile.
    if (damage) target->Hit(*damage);
    if (destroyOnHit) world().destroy(&game_object());
}

void Projectile::SetDamage(std::shared_ptr<DamageObject> d) {
    damage = std::move(d);
}

}  // namespace kravok
