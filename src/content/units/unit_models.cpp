/*
 * Picks, checks and attaches the animator controller of a unit kind. build_unit_model makes the
 * model child, builds the rig on it and gives its animator the result of unit_controller, which
 * loads the file and compares it with the combat code's expectations. The world's resources hold a
 * marker for each check, so repeated calls skip it. The state machine functions have to be
 * registered before models are built.
 */
#include "content/units/unit_models.h"

#include <string>
#include <vector>

#include "combat/units/state_machine_functions.h"
#include "platform/anim/anim_assets.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace content {
namespace {

// A flag kept with the world's assets: the check of one controller and
// attack list ran (and logged) already.
struct Checked {};

std::string_view file_of(kravok::UnitKind kind) {
    return kind == kravok::UnitKind::Fighter ? kFighterController : kEnemyController;
}

std::span<const std::string_view> default_attacks(kravok::UnitKind kind) {
    if (kind == kravok::UnitKind::Fighter) return kravok::kFighterAttackTriggers;
    return kravok::kEnemyAttackTriggers;
}

}  // namespace

void register_unit_animation(engine::World& world) {
    engine::AnimationService* service = engine::AnimationService::of(world);
    if (!service) {
        engine::log_error("unit animation needs the animation service; models will not move");
        return;
    }
    kravok::register_state_machine_functions(service->behaviours());
}

std::shared_ptr<const engine::AnimatorController> unit_controller(engine::World& world,
                                                                  kravok::UnitKind kind) {
    return unit_controller(world, kind, default_attacks(kind));
}

std::shared_ptr<const engine::AnimatorController> unit_controller(
    engine::World& world, kravok::UnitKind kind,
    std::span<const std::string_view> attack_triggers) {
    auto controller = engine::controller_asset(world, file_of(kind));
    // Leaving here records no check, so a later call that does get a controller still runs it.
    if (!controller) return nullptr;
    // The key joins the file and the triggers in their given order, for example
    // "checked:anim/enemy.controller.json,Attack1". Another list, or the same one reordered, is
    // therefore checked separately.
    std::string key = "checked:" + std::string(file_of(kind));
    for (std::string_view t : attack_triggers) key += "," + std::string(t);
    engine::Resources& resources = world.resources();
    if (!resources.has_asset(key)) {
        // The loader captures its own list, because a span held by it could outlast the caller's
        // array. The views inside still point at the caller's characters.
        std::vector<std::string_view> attacks(attack_triggers.begin(), attack_triggers.end());
        resources.add_asset<Checked>(key, [controller, kind, attacks] {
            for (const std::string& error :
                 kravok::check_unit_controller(*controller, kind, attacks)) {
                engine::log_error(error);
            }
            return std::make_shared<const Checked>();
        });
        // Called for the loader's logging alone; the marker it returns carries no data.
        resources.get<Checked>(key);
    }
    return controller;
}

UnitModel build_unit_model(engine::World& world, engine::Transform& unit_root,
                           kravok::UnitKind kind, const StickmanLook& look) {
    engine::GameObject& model = world.create_object("Model", &unit_root);
    model.transform().set_local_rotation(engine::Quat::euler(0, -90, 0));
    UnitModel out;
    out.model = &model;
    out.rig = build_stickman_rig(world, model, look);
    auto& animator = model.add_component<engine::Animator>();
    animator.set_controller(unit_controller(world, kind));
    out.animator = &animator;
    return out;
}

}  // namespace content
