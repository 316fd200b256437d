#pragma once
// Axis-aligned boxes and planes, for view-volume tests.

#include <array>

#include "platform/core/math/vec.h"

namespace engine {

struct Bounds {
    Vec3 center;
    Vec3 extents;  // half the size on each axis

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    bool contains(Vec3 p) const {
        Vec3 a = min(), b = max();
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
};

// Points p with dot(normal, p) + distance >= 0 are on the plane's inner side.
struct Plane {
    Vec3 normal;
    float distance = 0;

    float signed_distance(Vec3 p) const { return dot(normal, p) + distance; }
};

using ViewVolume = std::array<Plane, 6>;

// True when the box is at least partly on the inner side of every plane.
inline bool test_planes_aabb(const ViewVolume& planes, const Bounds& b) {
    for (const Plane& p : planes) {
        // The box corner furthest along the plane normal.
        Vec3 v{p.normal.x >= 0 ? b.center.x + b.extents.x : b.center.x - b.extents.x,
               p.normal.y >= 0 ? b.center.y + b.extents.y : b.center.y - b.extents.y,
               p.normal.z >= 0 ? b.center.z + b.extents.z : b.center.z - b.extents.z};
        if (p.signed_distance(v) < 0) return false;
    }
    return true;
}

}  // namespace engine
