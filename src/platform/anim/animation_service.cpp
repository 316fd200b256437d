/*
 * Keeps the list of enabled animation players and advances them once per frame; the listed_ flag,
 * set on joining and cleared on removal, keeps a player from being listed twice.
 */
#include "platform/anim/animation_service.h"

#include <algorithm>

#include "platform/core/world.h"

namespace engine {

void AnimationPlayer::on_enable() {
    if (listed_) return;
    if (AnimationService* service = AnimationService::of(world())) service->add(*this);
}

AnimationService* AnimationService::of(World& world) {
    return world.service<AnimationService>();
}

void AnimationService::add(AnimationPlayer& player) {
    if (player.listed_) return;
    player.listed_ = true;
    players_.emplace_back(&player);
}

void AnimationService::animate(World& world, float delta) {
    float unscaled = world.time().unscaled_delta_time();
    // Players enabled by an event of this frame start in the next one.
    const std::size_t count = players_.size();
    // Indexing is needed because an advance can enable another player, and the growing vector may
    // then move its elements.
    for (std::size_t i = 0; i < count; ++i) {
        AnimationPlayer* p = players_[i].get();
        if (!p || !p->is_active_and_enabled()) continue;
        float dt = p->unscaled_time ? unscaled : delta;
        if (dt > 0) p->advance(dt);
    }
    // Removal waits until the loop is over, so the indexes above stay valid.
    std::erase_if(players_, [](const Ref<AnimationPlayer>& r) {
        AnimationPlayer* p = r.get();
        if (p && p->is_active_and_enabled()) return false;
        if (p) p->listed_ = false;
        return true;
    });
}

}  // namespace engine
