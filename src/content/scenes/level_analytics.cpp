/*
 * Puts the reporting components on a new scene object and on whichever of the two result panels
 * exist; a null panel simply goes without its report.
 */
#include "content/scenes/level_analytics.h"

#include "ads/analytics_events.h"
#include "platform/core/world.h"
#include "progress/game_data.h"

namespace content {

void add_level_analytics(engine::World& world, engine::GameObject* won_panel,
                         engine::GameObject* lost_panel) {
    world.create_object("level_Start_analytics").add_component<kravok::level_Start_analytics>();
    if (won_panel) {
        auto& complete = won_panel->add_component<kravok::level_complete_analytics>();
        // Copied while the scene is built, so progress saved during the fight leaves it unchanged.
        complete.levels_unlocked_at_level_start = kravok::game_data::Instance(world).get_level_no();
    }
    if (lost_panel) lost_panel->add_component<kravok::Level_Fail_Analytics>();
}

}  // namespace content
