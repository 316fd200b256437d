#include "content/units/entry_models.h"

#include <string>

#include "content/tuning/fighter_tuning.h"
#include "content/units/unit_models.h"
#include "level/player_entry.h"
#include "platform/anim/anim_assets.h"
#include "platform/core/engine.h"
#include "platform/render/renderers.h"

namespace content {

namespace {

// The walk-in goes at the fighter's walking pace, which its walk clip fits.
constexpr float kEntrySpeed = 3.0f;

}  // namespace

engine::GameObject& build_entry_model(engine::World& world, int fighter_number) {
    const auto tunings = load_fighter_tuning(world);
    const std::size_t index = static_cast<std::size_t>(fighter_number - 1);
    StickmanLook look;
    if (index < tunings->size()) {
        look.color = (*tunings)[index].color;
        look.scale = (*tunings)[index].scale;
    }
    engine::GameObject& root =
        world.create_object("Entry Fighter" + std::to_string(fighter_number));
    root.add_component<engine::BlobShadowRenderer>().radius = 0.45f * look.scale;
    UnitModel model = build_unit_model(world, root.transform(), kravok::UnitKind::Fighter, look);
    // The walk-in turns the root to face where it goes: the model looks
    // along the root's own forward.
    model.model->transform().set_local_rotation(engine::Quat::identity());
    if (engine::Animator* animator = model.animator.get())
        animator->set_controller(engine::controller_asset(world, kEntryController));
    root.add_component<kravok::player_entry>().speed = kEntrySpeed;
    root.set_active(false);
    return root;
}

}  // namespace content
