/*
 * Assembles a playable fighter from a tuning record and registers a template for each row of the
 * fighter tuning. When a template runs, it reads the upgrade levels stored for its fighter, scales
 * a copy of the row by them and passes it to build_fighter. That creates the root, then its body,
 * health and model, and after these the movement and combat, which take pointers to the body and
 * the animator bridge made before them. Movement and combat thus drive the same body and the same
 * bridge.
 */
#include "content/units/fighter_templates.h"

#include <memory>
#include <string>

#include "combat/fighter/player_combat.h"
#include "combat/fighter/player_movement.h"
#include "combat/units/health_system.h"
#include "combat/units/unit_animator.h"
#include "combat/units/unit_state.h"
#include "content/items/hit_effects.h"
#include "content/tuning/fighter_tuning.h"
#include "content/units/fighter_upgrades.h"
#include "content/units/unit_body.h"
#include "content/units/unit_models.h"
#include "level/waving_anim.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/preferences_store.h"
#include "platform/render/renderers.h"

namespace content {

namespace {

using engine::GameObject;
using engine::World;

std::shared_ptr<kravok::DamageObject> copy(const kravok::DamageObject& d) {
    return std::make_shared<kravok::DamageObject>(d);
}

// The fighter writes itself into the record it strikes with, so each
// instance gets its own copies.
void copy_attacks(kravok::PlayerCombat& c, const FighterTuning& t) {
    // Emptied first, so the chain holds just the tuning's blows, in the tuning's order.
    c.PunchCombo.clear();
    for (const kravok::DamageObject& d : t.PunchCombo) c.PunchCombo.push_back(copy(d));
    c.KickCombo.clear();
    for (const kravok::DamageObject& d : t.KickCombo) c.KickCombo.push_back(copy(d));
    c.JumpKickData = copy(t.JumpKickData);
    c.GroundPunchData = copy(t.GroundPunchData);
    c.GroundKickData = copy(t.GroundKickData);
}

}  // namespace

std::string fighter_template_name(int fighter_number) {
    if (fighter_number < 1 || fighter_number > kFighterCount) fighter_number = 1;
    return "Fighter" + std::to_string(fighter_number);
}

GameObject& build_fighter(World& world, const FighterTuning& tuning) {
    GameObject& root = world.create_object(tuning.name);
    root.set_tag("Player");
    root.set_layer(engine::layer::Player);

    auto [body, capsule] = add_unit_body(root, tuning.scale);
    root.add_component<engine::BlobShadowRenderer>().radius = 0.45f * tuning.scale;

    root.add_component<kravok::UnitState>();
    auto& health = root.add_component<kravok::HealthSystem>();
    health.is_player = true;
    // Setting both starts the fighter at full health; a bought health bonus is already in
    // tuning.MaxHp at this point.
    health.MaxHp = tuning.MaxHp;
    health.CurrentHp = tuning.MaxHp;

    StickmanLook look;
    look.color = tuning.color;
    look.scale = tuning.scale;
    UnitModel model = build_unit_model(world, root.transform(), kravok::UnitKind::Fighter, look);
    auto& bridge = add_unit_animator(world, *model.model, kBlockFlashEffect);

    // Movement before combat: in a physics step the combat's own requests
    // (attacks, hits) are written last and win.
    auto& movement = root.add_component<kravok::PlayerMovement>();
    movement.tuning() = tuning.movement;
    movement.CollisionLayer = engine::LayerMask::of(engine::layer::Environment);
    movement.animator = &bridge;
    movement.rb = &body;
    movement.capsule = &capsule;
    auto& combat = root.add_component<kravok::PlayerCombat>();
    combat.tuning() = tuning.combat;
    copy_attacks(combat, tuning);
    combat.extraThrows = tuning.extraThrows;
    combat.animator = &bridge;
    combat.rb = &body;
    // This is the rig's right hand, a bone the clips move, so it has to come from the model built
    // above.
    combat.weaponBone = model.rig.weapon_bone();
    // The victory pose and the zoom of a won level.
    root.add_component<kravok::waving_anim>().chil_obj = model.model;
    return root;
}

void register_fighter_content(World& world) {
    // By number, whatever the file calls them: the selection stores numbers.
    const auto tunings = load_fighter_tuning(world);
    for (std::size_t i = 0; i < tunings->size(); ++i) {
        const FighterTuning& tuning = (*tunings)[i];
        // Rows count from 0 but fighters from 1: row 1 gets number 2 and is registered as
        // "Fighter2".
        const int number = static_cast<int>(i) + 1;
        // The lambda keeps its own copy of the row, because `tuning` is a reference into the
        // loaded list and the template runs after this loop has ended.
        world.resources().add_template(
            fighter_template_name(number), [tuning, number](World& w) -> GameObject& {
                // The levels bought for this fighter, as they are when the
                // level starts.
                const auto* prefs = w.service<engine::PreferencesStore>();
                if (!prefs) return build_fighter(w, tuning);
                // with_upgrades returns a new record and leaves the captured one at its base
                // numbers, so building the same fighter again does not stack the bonus.
                return build_fighter(w, with_upgrades(tuning, *load_shop_tuning(w),
                                                      stored_upgrade_levels(*prefs, number)));
            });
    }
}

}  // namespace content
