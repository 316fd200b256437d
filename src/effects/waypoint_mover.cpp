/*
 * Moves an object along a list of points, facing the one it heads for. start places it on the
 * first point and covers headStart at once; update then passes each frame's distance to advance,
 * which carries what is left over past every point reached.
 */
#include "effects/waypoint_mover.h"

namespace kravok {

void WaypointMover::start() {
    if (waypoints.empty()) return;
    transform().set_position(waypoints.front());
    if (waypoints.size() < 2) return;
    head_for(1);
    advance(headStart);
}

void WaypointMover::head_for(std::size_t index) {
    target_ = index;
    const engine::Vec3 way = waypoints[target_] - transform().position();
    // Standing on the point leaves no direction to normalize, so the old facing is kept.
    if (way.length_squared() > 1e-8f) transform().set_forward(way.normalized());
}

void WaypointMover::update() {
    if (waypoints.size() < 2) return;
    advance(speed * world().time().delta_time());
}

void WaypointMover::advance(float distance) {
    // A fast mover may pass several points in one frame.
    while (distance > 0) {
        const engine::Vec3 here = transform().position();
        const engine::Vec3 way = waypoints[target_] - here;
        const float left = way.length();
        if (left > distance) {
            transform().set_position(here + way * (distance / left));
            return;
        }
        transform().set_position(waypoints[target_]);
        distance -= left;
        const std::size_t last = waypoints.size() - 1;
        // Wrapping jumps from the last point to the first without using up distance.
        if (wrap && target_ == last) {
            transform().set_position(waypoints.front());
            head_for(1);
            continue;
        }
        // Turning at the ends keeps target_ inside the list: three points are visited as 0, 1, 2,
        // 1, 0, 1.
        if (!wrap && (target_ == last || (target_ == 0 && step_ < 0))) step_ = -step_;
        head_for(static_cast<std::size_t>(static_cast<int>(target_) + step_));
    }
}

}  // namespace kravok
