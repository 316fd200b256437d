/*
 * Grows one axis-aligned box over points and balls in world space, then turns its two corners into
 * a centre and a half size. drawn_bounds gathers the renderers, add_renderer chooses the points
 * that stand for each kind of shape, and Extent keeps the running limits.
 */
#include "platform/render/drawn_bounds.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/renderers.h"

namespace engine {

namespace {

struct Extent {
    // The limits start inside out, so the first add replaces all six of them.
    Vec3 low{1e30f, 1e30f, 1e30f};
    Vec3 high{-1e30f, -1e30f, -1e30f};
    bool empty = true;

    // A ball of `radius` round a world point.
    void add(Vec3 p, float radius) {
        low = {std::min(low.x, p.x - radius), std::min(low.y, p.y - radius),
               std::min(low.z, p.z - radius)};
        high = {std::max(high.x, p.x + radius), std::max(high.y, p.y + radius),
                std::max(high.z, p.z + radius)};
        empty = false;
    }
};

// Absolute values keep a mirrored axis from giving a negative radius: a scale of (1, -3, 2) gives
// 3.
float largest_scale(const Transform& t) {
    const Vec3 s = t.lossy_scale();
    return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

void add_renderer(const Renderer& renderer, Extent& box) {
    const Transform& t = renderer.transform();
    const float scale = largest_scale(t);
    switch (renderer.kind()) {
        case Renderer::Kind::Limb: {
            const auto& limb = static_cast<const LimbRenderer&>(renderer);
            box.add(t.transform_point(limb.start), limb.radius * scale);
            box.add(t.transform_point(limb.end), limb.radius * scale);
            break;
        }
        case Renderer::Kind::Sphere: {
            const auto& ball = static_cast<const SphereRenderer&>(renderer);
            box.add(t.transform_point(ball.center), ball.radius * scale);
            break;
        }
        case Renderer::Kind::Capsule: {
            const auto& capsule = static_cast<const CapsuleRenderer&>(renderer);
            // `height` includes both round ends: height 2 and radius 0.5 put balls at 0.5 either
            // side of the centre. A capsule shorter than its own width gets reach 0, a single
            // ball.
            const float reach = std::max(0.0f, capsule.height * 0.5f - capsule.radius);
            box.add(t.transform_point(capsule.center + Vec3{0, reach, 0}), capsule.radius * scale);
            box.add(t.transform_point(capsule.center - Vec3{0, reach, 0}), capsule.radius * scale);
            break;
        }
        case Renderer::Kind::Box: {
            const auto& cube = static_cast<const BoxRenderer&>(renderer);
            const Vec3 h = cube.size * 0.5f;
            // Bits 0, 1 and 2 of `corner` pick the side in x, y and z, so 5 is +x, -y, +z. Once
            // turned, any corner may be the outermost.
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 local{cube.center.x + (corner & 1 ? h.x : -h.x),
                                 cube.center.y + (corner & 2 ? h.y : -h.y),
                                 cube.center.z + (corner & 4 ? h.z : -h.z)};
                box.add(t.transform_point(local), 0);
            }
            break;
        }
        case Renderer::Kind::Ground:
        case Renderer::Kind::BlobShadow:
            break;
    }
}

}  // namespace

std::optional<Bounds> drawn_bounds(const GameObject& root, std::vector<Renderer*>& scratch) {
    root.get_components_in_children(scratch);
    Extent box;
    for (const Renderer* renderer : scratch)
        if (renderer->enabled()) add_renderer(*renderer, box);
    // Without this test the untouched limits would give a box of negative size.
    if (box.empty) return std::nullopt;
    return Bounds{(box.low + box.high) * 0.5f, (box.high - box.low) * 0.5f};
}

}  // namespace engine
