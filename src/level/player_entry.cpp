/*
 * Moves the entry model toward a path point, then hands the screen over to the level. The start
 * message sets it walking, update carries it to the point, and arrival starts a timed sequence
 * that ends in dis. A skip or a missing path reaches dis directly, so every ending makes the same
 * switch of objects.
 */
#include "level/player_entry.h"

#include "ads/house/banner_manager.h"
#include "level/class_of_trans.h"
#include "level/shown.h"
#include "level/state/entry_character.h"

namespace kravok {

void player_entry::register_messages(engine::MessageTable& t) {
    t.on("make_true", &player_entry::make_true);
    t.on("next_pt", &player_entry::next_pt);
    t.on("skip", &player_entry::skip);
    t.on("Show_Banner", &player_entry::Show_Banner);
    t.on("Hide_Banner", &player_entry::Hide_Banner);
}

void player_entry::start() {
    engine::GameObject* path = world().find_with_tag("entry_pos");
    auto* points = path ? path->get_component<class_of_trans>() : nullptr;
    if (!points || points->trasn.empty()) {
        // Nowhere to walk: the level must still begin.
        engine::log_error("no entry path (an object tagged \"entry_pos\"); the level starts");
        dis();
        return;
    }
    // The points are copied, so the walk no longer depends on the path object.
    moving_pts = points->trasn;
    current_pt = 0;
    current_target = moving_pts.front();
    animator = get_component_in_children<engine::Animator>();
    face(current_target);
    // Invoked by its message name, so this string must match the one in register_messages.
    invoke("make_true", kStartDelay);
}

void player_entry::make_true() {
    if (engine::Animator* a = animator.get()) a->set_bool("go", true);
    is_moving = true;
}

void player_entry::face(engine::Vec3 point) {
    engine::Vec3 way = point - transform().position();
    // Height is dropped so the model turns without tilting; directly above or below the point no
    // direction is left, and the old facing stays.
    way.y = 0;
    if (way.length_squared() > 1e-8f) transform().set_forward(way);
}

void player_entry::update() {
    if (!is_moving) return;
    const float step = speed * world().time().delta_time();
    transform().set_position(engine::move_towards(transform().position(), current_target, step));
    face(current_target);
    // move_towards does not overshoot, so testing arrival on every fifth moving frame can only
    // notice it a few frames late.
    if (++counter < kTestEveryFrames) return;
    counter = 0;
    if (engine::distance(transform().position(), current_target) > kArrivedWithin) return;
    is_moving = false;
    // Arrived: the model stands instead of walking on the spot.
    if (engine::Animator* a = animator.get()) a->set_bool("go", false);
    start_sequence(startGame(), "startGame");
}

void player_entry::next_pt() {
    current_pt += 1;
    // Past the last point the model stays where it is, and is_moving is left alone.
    if (current_pt >= static_cast<int>(moving_pts.size())) return;
    current_target = moving_pts[static_cast<std::size_t>(current_pt)];
    is_moving = true;
}

engine::Sequence player_entry::startGame() {
    co_await engine::wait_seconds(kWaitAfterArrival);
    dis();
    // No wait separates this from dis, so it runs in the same step although the object has just
    // been switched off.
    Show_Banner();
}

void player_entry::skip() {
    dis();
}

void player_entry::dis() {
    for (const auto& o : obj_to_dis) set_shown(o, false);
    game_object().set_active(false);
    set_shown(game_starter, true);
    set_shown(enemy_spawner, true);
    set_shown(game_cam, true);
    set_shown(entry_panel, false);
    entry_character::is_entry = false;
}

void player_entry::Show_Banner() {
    BannerManager::Instance(world()).Show_Banner();
}

void player_entry::Hide_Banner() {
    BannerManager::Instance(world()).Hide_Banner();
}

}  // namespace kravok
