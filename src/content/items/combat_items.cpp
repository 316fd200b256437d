/*
 * Registers the templates for weapons, the thrown knife, health packs, crates and the spawn flash,
 * and builds the kill box directly. Registration only stores a function under a name; the objects
 * are made when a template is instantiated. Templates refer to each other by name, for instance a
 * crate to its debris and to the health pack, and look the name up at that later moment. The
 * lambdas copy the numbers they need, so the level data may be gone by then.
 */
#include "content/items/combat_items.h"

#include <memory>

#include "combat/items/breakable_object.h"
#include "combat/items/health_pickup.h"
#include "combat/items/projectile.h"
#include "combat/items/weapon_pickup.h"
#include "combat/sound/play_sfx_on_start.h"
#include "combat/stage/kill_box.h"
#include "content/items/hit_effects.h"
#include "content/tuning/arena_level_data.h"
#include "effects/flicker_effect.h"
#include "effects/impact_burst.h"
#include "effects/time_to_live.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderers.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using engine::World;

// May be called several times on one object, which then carries several box renderers; the weapon
// models, the health pack and the crate are built that way.
void add_box(GameObject& o, Vec3 center, Vec3 size, Color color) {
    auto& r = o.add_component<engine::BoxRenderer>();
    r.center = center;
    r.size = size;
    r.color = color;
}

// Pieces that lie about for a moment, blink and go.
void register_debris(World& world, const std::string& name, Color color, int pieces) {
    // The copy capture also copies `name`, although it is a reference parameter. That is needed:
    // register_weapon passes a local string, and the template outlives it.
    world.resources().add_template(name, [=](World& w) -> GameObject& {
        GameObject& o = w.create_object(name);
        auto& flicker = o.add_component<kravok::FlickerEffect>();
        flicker.pauzeBeforeStart = 0.8f;
        flicker.Duration = 1.0f;
        flicker.DestroyOnFinish = true;
        for (int i = 0; i < pieces; ++i) {
            GameObject& piece = w.create_object("piece", &o.transform());
            // Lays the pieces in a row 0.22 apart, roughly centred. With 3 pieces x is -0.33,
            // -0.11 and 0.11. Dividing by 2.0f keeps the half for odd counts.
            const float x = (static_cast<float>(i) - pieces / 2.0f) * 0.22f;
            piece.transform().set_local_position({x, 0.05f, (i % 2 ? 0.12f : -0.1f)});
            // Each piece is turned 25 degrees further than the one before, so the row looks
            // scattered.
            piece.transform().set_local_euler_angles({0, 25.0f * static_cast<float>(i), 0});
            add_box(piece, {}, {0.25f, 0.06f, 0.08f}, color);
            // The effect is given each piece, because the parent has no renderer of its own.
            flicker.GFX.emplace_back(&piece);
        }
        return o;
    });
}

// Makes a new DamageObject on each call, so two pickups of the same weapon do not share one.
std::shared_ptr<kravok::DamageObject> weapon_attack(const WeaponTuning& t) {
    auto d = std::make_shared<kravok::DamageObject>();
    d->animTrigger = t.animTrigger;
    d->damage = t.damage;
    // The length of the weapon clips, and the chain window after a swing.
    d->duration = 0.5f;
    d->comboResetTime = 0.5f;
    d->hitSFX = t.hitSFX;
    d->knockDown = t.knockDown;
    d->CollSize = t.CollSize;
    d->collDistance = t.collDistance;
    d->collHeight = t.collHeight;
    return d;
}

// The model of a weapon, lying or held: a stick for the bat, a bottle, a
// small bundle of knives.
void add_weapon_model(GameObject& o, const WeaponTuning& t) {
    // The bottle is known by its name and the knives by their attack trigger; any other weapon
    // gets the stick. The name is tested first, so a thrown weapon called "Bottle" would still
    // look like a bottle.
    if (t.name == "Bottle") {
        add_box(o, {0, 0, 0}, {0.1f, 0.28f, 0.1f}, t.color);
        add_box(o, {0, 0.2f, 0}, {0.05f, 0.12f, 0.05f}, t.color);
    } else if (t.animTrigger == "WeaponThrow") {
        // Three blades side by side, at x -0.05, 0 and 0.05.
        for (int i = 0; i < 3; ++i)
            add_box(o, {0.05f * static_cast<float>(i - 1), 0.1f, 0}, {0.03f, 0.28f, 0.06f},
                    t.color);
    } else {
        // The shaft runs from y -0.05 to 0.55 and the thicker end from 0.4 to 0.6, so the object's
        // origin is near the grip.
        add_box(o, {0, 0.25f, 0}, {0.07f, 0.6f, 0.07f}, t.color);
        add_box(o, {0, 0.5f, 0}, {0.1f, 0.2f, 0.1f}, t.color);
    }
}

// One weapon becomes three templates: for "Bat" these are "Bat In Hand", "Bat Debris" and "Bat
// Pickup". The pickup finds the other two by name, so the strings are made once here and captured.
void register_weapon(World& world, const WeaponTuning& t) {
    const std::string held_name = t.name + " In Hand";
    world.resources().add_template(held_name, [t, held_name](World& w) -> GameObject& {
        GameObject& o = w.create_object(held_name);
        add_weapon_model(o, t);
        return o;
    });
    const std::string debris_name = t.name + " Debris";
    register_debris(world, debris_name, t.color, t.name == "Bottle" ? 5 : 3);

    const std::string name = pickup_template_name(t.name);
    world.resources().add_template(
        name, [t, name, held_name, debris_name](World& w) -> GameObject& {
            GameObject& o = w.create_object(name);
            o.set_layer(engine::layer::Item);
            GameObject& model = w.create_object("model", &o.transform());
            // The stick and the bottle are 0.1 thick at most, so once turned on their side they
            // reach 0.05 below the model's origin; 0.06 keeps them just clear of the ground.
            model.transform().set_local_position({0, 0.06f, 0});
            model.transform().set_local_euler_angles({0, 0, 90});  // lying on the ground
            add_weapon_model(model, t);
            auto& pickup = o.add_component<kravok::WeaponPickup>();
            pickup.SFX = "Pickup";
            // Looked up when a pickup is built, not when it is registered, so the effect must be
            // registered by then.
            pickup.pickupEffect = w.resources().find_template("Zap01");
            // The code counts on WeaponPickup having made its weapon already; it is filled in
            // here, not created.
            kravok::Weapon& weapon = *pickup.weapon;
            weapon.weaponName = t.name;
            weapon.playerHandPrefab = w.resources().find_template(held_name);
            // The debris template stands for what is left when the weapon is used up.
            weapon.WeaponEndState = w.resources().find_template(debris_name);
            weapon.timesToUse = t.timesToUse;
            weapon.degenerateType = t.wears;
            weapon.damageObject = weapon_attack(t);
            weapon.useSound = t.useSound;
            weapon.breakSound = t.breakSound;
            return o;
        });
}

void register_projectile(World& world, const WeaponTuning& knife, float speed) {
    // The name is fixed, not derived from the weapon, because the throwing clip's event asks for
    // exactly this one.
    world.resources().add_template(kProjectileName, [knife, speed](World& w) -> GameObject& {
        GameObject& o = w.create_object(kProjectileName);
        o.set_layer(engine::layer::Projectile);
        // Lies along x, the way it flies.
        add_box(o, {}, {0.32f, 0.04f, 0.06f}, knife.color);
        auto& body = o.add_component<engine::Rigidbody>();
        // Without gravity and rotation the knife flies level and keeps pointing the way it was
        // thrown.
        body.set_use_gravity(false);
        body.set_freeze_rotation(true);
        auto& shape = o.add_component<engine::SphereCollider>();
        // A ball 0.36 across, a little more than the knife's length of 0.32. As a trigger it
        // reports a touch without pushing what it meets.
        shape.set_radius(0.18f);
        shape.set_is_trigger(true);
        auto& p = o.add_component<kravok::Projectile>();
        p.speed = speed;
        p.destroyOnHit = true;
        p.damage = weapon_attack(knife);
        // A knife that meets nobody flies off the screen and is gone.
        o.add_component<kravok::TimeToLive>().LifeTime = 3.0f;
        return o;
    });
}

void register_health_pack(World& world, int restore, float range) {
    world.resources().add_template("HealthPack", [restore, range](World& w) -> GameObject& {
        GameObject& o = w.create_object("HealthPack");
        o.set_layer(engine::layer::Item);
        add_box(o, {0, 0.15f, 0}, {0.4f, 0.3f, 0.3f}, Color(0.9f, 0.15f, 0.15f));
        // The two white bars form a cross on the lid: the box ends at y 0.3 and they fill 0.30 to
        // 0.32, so they are not hidden inside it.
        add_box(o, {0, 0.31f, 0}, {0.26f, 0.02f, 0.08f}, Color::white());
        add_box(o, {0, 0.31f, 0}, {0.08f, 0.02f, 0.26f}, Color::white());
        // A body, so that a pack a crate drops flies up and lands.
        o.add_component<engine::Rigidbody>().set_freeze_rotation(true);
        auto& shape = o.add_component<engine::BoxCollider>();
        // Same place and size as the red box, whose underside is at the object's origin, so a
        // landed pack rests on the ground as drawn.
        shape.set_center({0, 0.15f, 0});
        shape.set_size({0.4f, 0.3f, 0.3f});
        auto& pickup = o.add_component<kravok::HealthPickup>();
        pickup.RestoreHP = restore;
        pickup.pickUpRange = range;
        pickup.pickupSFX = "HealthPickup";
        pickup.pickupEffect = w.resources().find_template("Zap01");
        return o;
    });
}

void register_crate(World& world, float drop_chance) {
    // Registered along with the crate, which looks it up by name when it is built.
    register_debris(world, "Crate Debris", Color(0.55f, 0.36f, 0.18f), 6);
    world.resources().add_template("Crate", [drop_chance](World& w) -> GameObject& {
        GameObject& o = w.create_object("Crate");
        add_box(o, {0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, Color(0.62f, 0.42f, 0.2f));
        // A darker band around the middle, 0.04 wider than the crate, so it stands out by 0.02 on
        // each side.
        add_box(o, {0, 0.4f, 0}, {0.84f, 0.1f, 0.84f}, Color(0.45f, 0.3f, 0.14f));
        auto& shape = o.add_component<engine::BoxCollider>();
        shape.set_center({0, 0.4f, 0});
        shape.set_size({0.8f, 0.8f, 0.8f});
        auto& crate = o.add_component<kravok::BreakableObject>();
        crate.hitSFX = "CrateBreak";
        crate.destroyedGO = w.resources().find_template("Crate Debris");
        crate.orientToImpactDir = true;
        // register_item_content registers "HealthPack" before the crate, so the name is known
        // whenever a crate is built.
        crate.spawnItem = w.resources().find_template("HealthPack");
        crate.spawnChance = drop_chance;
        crate.destroyOnHit = true;
        return o;
    });
}

}  // namespace

std::string pickup_template_name(const std::string& weapon) {
    return weapon + " Pickup";
}

void register_item_content(World& world, const ArenaLevelData& level) {
    // First, because the pickups and health packs use "Zap01".
    register_hit_effects(world);
    world.resources().add_template("SpawnFlash", [](World& w) -> GameObject& {
        GameObject& o = w.create_object("SpawnFlash");
        // A flare at body height and dust from the ground where an enemy appears.
        kravok::ImpactBurst::Look look;
        look.streaks = 0;
        look.coreRadius = 0.6f;
        look.coreColor = Color(1, 1, 1, 0.5f);
        look.puffs = 6;
        look.puffColor = Color(0.85f, 0.85f, 0.9f, 0.5f);
        look.flat = true;
        look.reach = 0.7f;
        look.life = 0.35f;
        GameObject& flare = w.create_object("flare", &o.transform());
        // The flare is raised on a child, so the template itself can be placed at ground level.
        flare.transform().set_local_position({0, 0.9f, 0});
        flare.add_component<kravok::ImpactBurst>().look = look;
        // The root, with its sound component, gets the same 0.35 as the burst, so nothing stays
        // behind once the flare has ended.
        o.add_component<kravok::TimeToLive>().LifeTime = look.life;
        o.add_component<kravok::PlaySFXOnStart>().sfx = "Spawn";
        return o;
    });

    for (const WeaponTuning& t : level.weapons) register_weapon(world, t);
    for (const WeaponTuning& t : level.weapons) {
        // Weapons swung in the hand need no flying object; only those with the throwing trigger
        // get one.
        if (t.animTrigger == "WeaponThrow") register_projectile(world, t, level.projectileSpeed);
    }
    register_health_pack(world, level.healthRestore, level.pickUpRange);
    register_crate(world, level.crateDropChance);
}

GameObject& build_kill_box(World& world, float center_x, float width) {
    GameObject& o = world.create_object("KillBox");
    // With a height of 4 around y -12 the volume spans -14 to -10, well below the stage, and it
    // reaches from -30 to 30 in z. A center_x of 10 and a width of 40 cover x from -10 to 30, so
    // the caller must choose both to span the whole stage.
    o.transform().set_position({center_x, -12, 0});
    auto& volume = o.add_component<engine::BoxCollider>();
    volume.set_size({width, 4, 60});
    volume.set_is_trigger(true);
    auto& box = o.add_component<kravok::KillBox>();
    box.RestartOnPlayerKill = true;
    // An enemy that falls in does not restart the level; only the fighter does.
    box.RestartOnEnemyKill = false;
    return o;
}

}  // namespace content
