#include "combat/hud/health_bar.h"

#include "combat/enemies/enemy_actions.h"
#include "combat/units/health_system.h"
#include "platform/render/renderers.h"

namespace kravok {

void HealthBar::register_messages(engine::MessageTable& t) {
    t.on("HideOnDestroy", &HealthBar::HideOnDestroy);
}

void HealthBar::on_enable() {
    HealthSystem::onHealthChange.subscribe(
        this, [this](float p, engine::Ref<engine::GameObject> go) { UpdateHealth(p, go); });
}

void HealthBar::on_disable() {
    HealthSystem::onHealthChange.unsubscribe(this);
}

// The fighter may be tagged before his body is built: he is looked at
// again until his head has given the portrait its colour.
void HealthBar::update() {
    if (!isPlayer || !portrait) return;
    engine::GameObject* fighter = world().find_with_tag("Player");
    if (!fighter || fighter == portrait_of_.get()) return;
    if (show_portrait_of(*fighter)) portrait_of_ = fighter;
}

// The unit's own colour is its head's (limbs may carry a detail's accent).
bool HealthBar::show_portrait_of(const engine::GameObject& unit) {
    if (engine::GameObject* frame = portrait_frame.get()) frame->set_active(true);
    engine::Image* picture = portrait.get();
    if (!picture) return false;
    for (auto* head : unit.get_components_in_children<engine::SphereRenderer>(true)) {
        if (head->game_object().name() != "head") continue;
        picture->color = head->color.with_alpha(1);
        return true;
    }
    return false;
}

void HealthBar::UpdateHealth(float percentage, engine::Ref<engine::GameObject> go) {
    engine::GameObject* unit = go.get();
    if (!unit) return;
    if (isPlayer) {
        if (unit->compare_tag("Player") && player_image_bar_to_fill)
            player_image_bar_to_fill->set_fill_amount(percentage);
        return;
    }
    if (!unit->compare_tag("Enemy")) return;
    if (enemy_grey_bar) enemy_grey_bar->set_enabled(true);
    show_portrait_of(*unit);
    if (enemy_image_bar_to_fill) {
        enemy_image_bar_to_fill->set_enabled(true);
        enemy_image_bar_to_fill->set_fill_amount(percentage);
    }
    if (nameField) {
        auto* enemy = unit->get_component<EnemyActions>();
        nameField->set_text(enemy ? enemy->enemyName : std::string());
    }
    // A living enemy struck after a death keeps the bar up: the hide that
    // death asked for is called off.
    cancel_invoke("HideOnDestroy");
    if (percentage == 0.0f) invoke("HideOnDestroy", kShownAfterDeath);
}

void HealthBar::HideOnDestroy() {
    if (HpSlider) HpSlider->game_object().set_active(false);
    if (!isPlayer && enemy_grey_bar) enemy_grey_bar->set_enabled(false);
    if (!isPlayer && portrait_frame) portrait_frame->set_active(false);
    if (nameField) nameField->set_text("");
}

}  // namespace kravok
