/*
 * Moves a flock by computing each bird's place directly from the world's time. start() creates the
 * bodies and wings and draws each bird's rates and phases from the seed; update() shifts the
 * shared centre, then adds each bird's offset_of() to it. Only the centre and its heading carry
 * over from frame to frame.
 */
#include "effects/bird_flock.h"

#include <cmath>

#include "platform/core/random.h"
#include "platform/render/renderers.h"

namespace kravok {

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kBodyRadius = 0.09f;
constexpr float kWingSpan = 0.28f;
constexpr float kFlapsPerSecond = 3.0f;
constexpr float kFlapLift = 0.12f;

}  // namespace

void BirdFlock::start() {
    engine::Random random(seed);
    centre_x_ = transform().position().x;
    for (int i = 0; i < birds; ++i) {
        Bird b;
        engine::GameObject& body = world().create_object("Bird", &transform());
        auto& look = body.add_component<engine::SphereRenderer>();
        look.radius = kBodyRadius;
        look.color = color;
        auto wing = [&](float side) {
            auto& w = body.add_component<engine::LimbRenderer>();
            w.start = {0, 0, 0};
            w.end = {side * kWingSpan, 0, 0};
            w.radius = kBodyRadius * 0.45f;
            w.color = color;
            return &w;
        };
        b.left_wing = wing(1);
        b.right_wing = wing(-1);
        b.body = &body;
        // The order of these draws is part of what a seed means: adding or moving one gives every
        // following value, and so the later birds, different paths.
        b.rate = {random.range(0.08f, 0.16f), random.range(0.1f, 0.2f), random.range(0.06f, 0.12f)};
        b.phase = {random.range(0.0f, kTwoPi), random.range(0.0f, kTwoPi),
                   random.range(0.0f, kTwoPi)};
        b.flap_phase = random.range(0.0f, kTwoPi);
        flock_.push_back(b);
    }
}

// Each axis swings on its own sine and stays within plus or minus spread. A rate of 0.1 repeats
// after 10 seconds; unequal rates keep the path from being a plain ellipse.
engine::Vec3 BirdFlock::offset_of(const Bird& b, float t) const {
    return {spread.x * std::sin(kTwoPi * b.rate.x * t + b.phase.x),
            spread.y * std::sin(kTwoPi * b.rate.y * t + b.phase.y),
            spread.z * std::sin(kTwoPi * b.rate.z * t + b.phase.z)};
}

void BirdFlock::update() {
    const float dt = world().time().delta_time();
    centre_x_ += heading_ * drift * dt;
    // The heading is set, not flipped, so a centre still past the end on the next frame keeps
    // heading back instead of reversing again.
    if (centre_x_ > maxX) heading_ = -1;
    if (centre_x_ < minX) heading_ = 1;
    const engine::Vec3 home = transform().position();
    const engine::Vec3 centre{centre_x_, home.y, home.z};
    const float t = world().time().time();
    for (const Bird& b : flock_) {
        engine::GameObject* body = b.body.get();
        // Checked before the wings are touched: their raw pointers refer to components of this
        // body.
        if (!body) continue;
        const engine::Vec3 at = centre + offset_of(b, t);
        // The facing comes from the bird's own path 0.1 seconds on, with the same centre, so the
        // drift does not affect it.
        const engine::Vec3 ahead = centre + offset_of(b, t + 0.1f) - at;
        body->transform().set_position(at);
        // At a near standstill there is no usable direction to normalise, so the bird keeps its
        // last facing.
        if (ahead.length_squared() > 1e-8f) body->transform().set_forward(ahead.normalized());
        const float lift = kFlapLift * std::sin(kTwoPi * kFlapsPerSecond * t + b.flap_phase);
        b.left_wing->end = {kWingSpan, lift, -0.05f};
        b.right_wing->end = {-kWingSpan, lift, -0.05f};
    }
}

}  // namespace kravok
