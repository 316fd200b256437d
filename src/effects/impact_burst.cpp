/*
 * Builds a burst's renderers once in awake and then only reshapes them: scatter gives each streak
 * and puff a direction and a spread, and shape turns those and the progress into positions, sizes
 * and colours. update advances the age and, at the end of the life, either destroys the object or
 * retires it to the spares. A retired burst is marked spent, so the next time it is enabled
 * on_enable restarts it with the same pieces.
 */
#include "effects/impact_burst.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/renderers.h"

namespace kravok {

namespace {
// Out fast, then slowing: 1 - (1 - t)^2.
float ease_out(float t) {
    const float u = 1 - std::clamp(t, 0.0f, 1.0f);
    return 1 - u * u;
}

// Looks only: the scatter of a burst comes from its frame and place, not
// from the world's random numbers, which the fight's decisions draw on.
class Scatter {
  public:
    Scatter(std::uint64_t frame, engine::Vec3 at)
        : state_(frame * 0x9E3779B97F4A7C15ull ^ bits(at.x) ^ (bits(at.y) << 21) ^
                 (bits(at.z) << 42)) {}
    // Steps the state and takes its top 24 bits over 2^24. A float holds 24 significant bits, so u
    // is exact and lies in 0 .. 1 without reaching 1.
    float range(float lo, float hi) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        const float u = static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
        return lo + (hi - lo) * u;
    }

  private:
    static std::uint64_t bits(float f) {
        // Keeps three decimals: 1.2345 becomes 1234. The signed cast comes first because
        // converting a negative float straight to an unsigned type is undefined.
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(f * 1000.0f));
    }
    std::uint64_t state_;
};
}  // namespace

void ImpactBurst::awake() {
    born_frame_ = world().time().frame_index();
    for (int i = 0; i < look.streaks; ++i) {
        engine::GameObject& o = world().create_object("streak", &transform());
        auto& limb = o.add_component<engine::LimbRenderer>();
        limb.color = look.streakColor;
        limb.radius = look.streakRadius;
        streaks_.push_back({&limb, {}, 1});
    }
    for (int i = 0; i < look.puffs; ++i) {
        engine::GameObject& o = world().create_object("puff", &transform());
        auto& ball = o.add_component<engine::SphereRenderer>();
        ball.color = look.puffColor;
        puffs_.push_back({&ball, {}, 1});
    }
    if (look.coreRadius > 0) {
        auto& ball =
            world().create_object("core", &transform()).add_component<engine::SphereRenderer>();
        ball.color = look.coreColor;
        core_ = &ball;
    }
    // Scattering must come before shape, which reads the directions, and built_ must be set only
    // once the pieces exist, since keep_as_spare retires at once when it sees it.
    scatter();
    shape(0);
    built_ = true;
    if (spare_when_built_) retire();
}

void ImpactBurst::keep_as_spare() {
    if (!spares) return;
    if (built_) {
        retire();
    } else {
        spare_when_built_ = true;
    }
}

// Needs spares to be set, which the callers check. spent_ is what tells the next on_enable that
// this is a reshow and not the first showing.
void ImpactBurst::retire() {
    spare_when_built_ = false;
    spent_ = true;
    game_object().set_active(false);
    spares->emplace_back(&game_object());
}

void ImpactBurst::scatter() {
    Scatter random(born_frame_, transform().position());
    // Each piece gets an equal sector and turns by up to 0.7 of it. With 7 streaks a sector is
    // about 51 degrees and the turn at most 36, so neighbours stay at least 15 degrees apart.
    auto direction = [&](int i, int count) {
        // Evenly round, each turned a little, so no two bursts match.
        const float a = 2 * engine::kPi * (static_cast<float>(i) + random.range(0.0f, 0.7f)) /
                        static_cast<float>(std::max(count, 1));
        // Flat directions are not normalized: the ring is squashed to 0.6 along z and lifted
        // slightly, and pieces travel correspondingly less far that way.
        if (look.flat) return engine::Vec3{std::cos(a), 0.05f, std::sin(a) * 0.6f};
        const float tilt = random.range(-0.35f, 0.35f);
        return engine::Vec3{std::cos(a), std::sin(a), tilt}.normalized();
    };
    auto spread = [&](std::vector<Piece>& pieces, float lo, float hi) {
        const int count = static_cast<int>(pieces.size());
        for (int i = 0; i < count; ++i) {
            Piece& p = pieces[static_cast<std::size_t>(i)];
            p.direction = direction(i, count);
            p.spread = random.range(lo, hi);
        }
    };
    spread(streaks_, 0.7f, 1.15f);
    spread(puffs_, 0.6f, 1.0f);
}

void ImpactBurst::on_enable() {
    if (!spent_) return;  // new: awake has shaped it
    restart();
}

void ImpactBurst::restart() {
    spent_ = false;
    age_ = 0;
    born_frame_ = world().time().frame_index();
    // show_spare switches the object on before its caller can place it, and scatter reads the
    // position, so the new directions wait for the next update. Until then shape uses the old
    // ones.
    rescatter_ = true;
    shape(0);
}

float ImpactBurst::progress() const {
    // A life of zero or less counts as already over, which also avoids dividing by zero.
    return look.life > 0 ? std::min(1.0f, age_ / look.life) : 1.0f;
}

void ImpactBurst::update() {
    if (rescatter_) {
        rescatter_ = false;
        scatter();
    }
    age_ += world().time().delta_time();
    if (progress() >= 1) {
        if (spares) {
            retire();
        } else {
            world().destroy(&game_object());
        }
        return;
    }
    shape(progress());
}

void ImpactBurst::shape(float t) {
    const float out = ease_out(t);
    const float fade = 1 - t * t;
    for (const Piece& p : streaks_) {
        auto* limb = dynamic_cast<engine::LimbRenderer*>(p.renderer.get());
        if (!limb) continue;
        // The tip leads, the tail follows: a streak that shoots out and shortens.
        const float tip = look.reach * p.spread * (0.35f + 0.65f * out);
        // In units of reach * spread, the tip goes from 0.35 to 1 and the tail from 0 to 0.8. Half
        // way, out is 0.75, so they stand at about 0.84 and 0.6.
        const float tail = look.reach * p.spread * out * 0.8f;
        limb->start = p.direction * tail;
        limb->end = p.direction * tip;
        limb->radius = look.streakRadius * (1 - 0.6f * t);
        limb->color = look.streakColor.with_alpha(look.streakColor.a * fade);
    }
    for (const Piece& p : puffs_) {
        auto* ball = dynamic_cast<engine::SphereRenderer*>(p.renderer.get());
        if (!ball) continue;
        ball->center = p.direction * (look.reach * p.spread * out);
        // Grows from half of puffRadius to one and a half times it, scaled by the piece's spread.
        ball->radius = look.puffRadius * (0.5f + out) * p.spread;
        ball->color = look.puffColor.with_alpha(look.puffColor.a * (1 - t));
    }
    // The radius factor climbs from 0.6 towards 1.2 until t reaches 0.15, then runs from 1.02 down
    // to 0 at the end.
    if (auto* ball = dynamic_cast<engine::SphereRenderer*>(core_.get())) {
        // A flare that peaks at once and shrinks away.
        ball->radius = look.coreRadius * (t < 0.15f ? 0.6f + t / 0.15f * 0.6f : 1.2f * (1 - t));
        ball->color = look.coreColor.with_alpha(look.coreColor.a * fade);
    }
}

}  // namespace kravok
