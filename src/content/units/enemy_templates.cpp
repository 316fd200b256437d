#include "content/units/enemy_templates.h"

#include <memory>
#include <string>

#include "combat/enemies/enemy_ai.h"
#include "combat/units/health_system.h"
#include "combat/units/unit_animator.h"
#include "content/items/hit_effects.h"
#include "content/tuning/enemy_tuning.h"
#include "content/units/unit_body.h"
#include "content/units/unit_models.h"
#include "content/units/world_health_bar.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::World;

// The floating health bar sits this far over a unit of scale 1, above the head.
constexpr float kHealthBarHeight = 2.15f;

}  // namespace

GameObject& build_enemy(World& world, const EnemyTuning& tuning) {
    GameObject& root = world.create_object(tuning.name);
    root.set_tag("Enemy");
    root.set_layer(engine::layer::Enemy);

    // Enemies slide along one another and the walls instead of sticking.
    auto [body, capsule] = add_unit_body(root, tuning.scale);
    root.add_component<kravok::HealthSystem>();

    StickmanLook look;
    look.color = tuning.color;
    look.scale = tuning.scale;
    look.bulk = tuning.bulk;
    look.detail = stickman_detail_from_name(tuning.detail).value_or(StickmanDetail::None);
    look.accent = tuning.accent;
    UnitModel model = build_unit_model(world, root.transform(), kravok::UnitKind::Enemy, look);
    // An enemy's root turns to look along world forward times its facing,
    // the opposite of the fighter's, so its model faces +x of the root:
    // facing Right (-1) it then looks and strikes towards -x.
    model.model->transform().set_local_rotation(engine::Quat::euler(0, 90, 0));
    auto& bridge = add_unit_animator(world, *model.model, kEnemyBlockFlashEffect);
    engine::Resources& resources = world.resources();

    auto& ai = root.add_component<kravok::EnemyAI>();
    ai.tuning() = tuning.actions;
    // Every enemy writes itself into the record it strikes with, so each
    // gets its own copies.
    for (const kravok::DamageObject& a : tuning.attacks)
        ai.AttackList.push_back(std::make_shared<kravok::DamageObject>(a));
    ai.enableAI = true;
    ai.animator = &bridge;
    ai.GFX = model.model;
    ai.rb = &body;
    ai.capsule = &capsule;
    ai.CollisionLayer = engine::LayerMask::of(engine::layer::Environment);
    ai.pickARandomName = true;
    ai.enemyNamesList = resources.get<std::string>(kEnemyNamesResource);
    add_world_health_bar(world, root, kHealthBarHeight * tuning.scale);
    return root;
}

void register_enemy_content(World& world) {
    engine::Resources& resources = world.resources();
    if (!resources.has_asset(kEnemyNamesResource)) {
        resources.add_asset<std::string>(std::string(kEnemyNamesResource), [&world]() {
            // A missing file leaves the resource empty; the enemies then log
            // that no names were found and fight unnamed.
            std::optional<std::string> text = world.resources().read_text(kEnemyNamesResource);
            return text ? std::make_shared<const std::string>(std::move(*text))
                        : std::shared_ptr<const std::string>();
        });
    }
    for (const EnemyTuning& tuning : *load_enemy_tuning(world)) {
        resources.add_template(
            tuning.name, [tuning](World& w) -> GameObject& { return build_enemy(w, tuning); });
    }
}

}  // namespace content
