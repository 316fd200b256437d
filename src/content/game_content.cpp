/*
 * Fills a fresh world with the game's content by calling the register functions of each area in
 * turn, then connects the button click sound and applies the stored volumes. It is meant to run
 * before the start scene is loaded.
 */
#include "content/game_content.h"

#include "content/items/air_strike.h"
#include "content/items/combat_items.h"
#include "content/scenes/animations_scene.h"
#include "content/scenes/arena_scene.h"
#include "content/scenes/combat_resources.h"
#include "content/scenes/level_templates.h"
#include "content/scenes/progress_content.h"
#include "content/tuning/arena_level_data.h"
#include "content/ui/house_ads_ui.h"
#include "content/units/enemy_templates.h"
#include "menus/audio/click.h"
#include "options/audio_volumes.h"
#include "platform/core/world.h"
#include "platform/ui/click_sound.h"
#include "platform/ui/demo_scene.h"
#include "progress/scene_names.h"

namespace content {

std::string start_scene_name() {
    return std::string(kravok::scene::boot);
}

// Without a ClickSound service the click hookup at the end is skipped. The hook refers to `world`,
// so it must not outlive it.
void register_game(engine::World& world, const GameOptions& options) {
    register_promo_content(world, options.promo);
    register_house_ad_art(world);
    register_progress_content(world);
    engine::register_render_demo(world);
    register_animation_content(world);
    register_combat_resources(world);
    // The item templates copy the level numbers they use, so the level data need not stay alive
    // for them.
    register_item_content(world, load_arena_level(world));
    register_enemy_content(world);
    register_arena_content(world);
    register_air_strike(world);
    register_level_templates(world);
    // Every button of either UI is heard as the menus' click.
    if (auto* click = world.service<engine::ClickSound>())
        click->player = [&world] { kravok::send_click(world); };
    // The player's volumes reach the mixer before the first scene plays a sound.
    kravok::apply_stored_volumes(world);
}

}  // namespace content
