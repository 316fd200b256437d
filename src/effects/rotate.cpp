/*
 * Picks the axis from the text in rotate_along and turns the object about it every update. The "y"
 * branch uses speed unscaled; for "x" and "z", speed 10 over a 0.02 second frame turns 0.2
 * degrees.
 */
#include "effects/rotate.h"

namespace kravok {

void rotate::update() {
    const float per_second = speed * world().time().delta_time();
    if (rotate_along == "y") {
        transform().rotate({0, speed, 0});
    } else if (rotate_along == "x") {
        transform().rotate({per_second, 0, 0});
    } else if (rotate_along == "z") {
        transform().rotate({0, 0, per_second});
    } else if (rotate_along == "-x") {
        transform().rotate({-per_second, 0, 0});
    } else if (rotate_along == "-z") {
        transform().rotate({0, 0, -per_second});
    } else {
        engine::log_warning("please! check your cordinate for rotating for " + name());
    }
}

}  // namespace kravok
