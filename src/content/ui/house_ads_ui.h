#pragma once
// The house ads as screens show them: the full-screen interstitial on a
// canvas of its own above everything, the banner along the bottom, the
// rotating game tile and the "new games" button. Their built-in entries are
// the five games of assets/promo.json with pictures drawn in code; what the
// cross-promotion client downloads replaces them as it arrives.

#include <functional>
#include <vector>

#include "platform/core/math/vec.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace kravok {
class Custom_Interstitial;
class custom_banner_timer;
class native_icon_ad;
class Top_new_games;
}  // namespace kravok

namespace content {

// The built-in pictures, drawn once per world, each when first needed (they
// are kept as the resource "HouseAdArt").
void register_house_ad_art(engine::World& world);
// Steps that draw them one a frame, for the background load of a scene
// that shows house ads (a poster takes a few milliseconds).
std::vector<std::function<void(engine::World&)>> house_ad_art_preparation();

kravok::Custom_Interstitial& build_house_interstitial(engine::World& world);
// Along the bottom of `canvas_root`.
kravok::custom_banner_timer& build_house_banner(engine::World& world,
                                                engine::Transform& canvas_root);
kravok::native_icon_ad& build_native_icon_tile(engine::World& world, engine::Transform& parent,
                                               engine::Vec2 anchor, engine::Vec2 position);
kravok::Top_new_games& build_top_new_games_button(engine::World& world, engine::Transform& parent,
                                                  engine::Vec2 anchor, engine::Vec2 position);

// The release gate's second look (read_date_starter), against the build's
// release date, once the player's country is known (the main menu).
void build_release_gate_starter(engine::World& world);

}  // namespace content
