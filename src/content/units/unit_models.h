#pragma once
// The animated models of the units: the stickman rig on a "Model" child of
// a unit's root, with an animator playing the fighter's or the enemies'
// controller. Unit templates build their model with build_unit_model and
// add the combat components around it.
//
//   content::register_unit_animation(world);   // once, before any model
//   content::UnitModel m = content::build_unit_model(world, root.transform(),
//                                                    kravok::UnitKind::Enemy, look);
//   m.animator->set_trigger("Attack1");

#include <memory>
#include <span>
#include <string_view>

#include "combat/units/animation_content_check.h"
#include "content/units/stickman_rig.h"
#include "platform/anim/animator.h"
#include "platform/core/ref.h"

namespace content {

inline constexpr std::string_view kFighterController = "anim/fighter.controller.json";
inline constexpr std::string_view kEnemyController = "anim/enemy.controller.json";

// What unit animation needs in a world: the state behaviour types the
// controllers name (StateMachineFunctions).
void register_unit_animation(engine::World& world);

// The unit kind's controller, read once per world and checked against the
// combat code's parameters and events and the given attack triggers (by
// default those the stickman controllers offer). Each mismatch is logged
// once as an error naming the file and the name; the controller is still
// used. nullptr (logged) when the file cannot be read.
std::shared_ptr<const engine::AnimatorController> unit_controller(engine::World& world,
                                                                  kravok::UnitKind kind);
std::shared_ptr<const engine::AnimatorController> unit_controller(
    engine::World& world, kravok::UnitKind kind, std::span<const std::string_view> attack_triggers);

struct UnitModel {
    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::Animator> animator;
    StickmanRig rig;
};

// Builds the "Model" child of `unit_root`, turned so that its front points
// to -x of the root (a unit facing Right then strikes towards -x), with
// the rig and an animator on it.
UnitModel build_unit_model(engine::World& world, engine::Transform& unit_root,
                           kravok::UnitKind kind, const StickmanLook& look);

}  // namespace content
