#include "combat/hud/health_bar.h"

#include "combat/enemies/enemy_actions.h"
#include "combat/units/health_system.h"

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
    if (enemy_image_bar_to_fill) {
        enemy_image_bar_to_fill->set_enabled(true);
        enemy_image_bar_to_fill->set_fill_amount(percentage);
    }
    if (nameField) {
        auto* enemy = unit->get_component<EnemyActions>();
        nameField->set_text(enemy ? enemy->enemyName : std::string());
    }
    if (percentage == 0.0f) invoke("HideOnDestroy", 2.0f);
}

void HealthBar::HideOnDestroy() {
    if (HpSlider) HpSlider->game_object().set_active(false);
    if (!isPlayer && enemy_grey_bar) enemy_grey_bar->set_enabled(false);
    if (nameField) nameField->set_text("");
}

}  // namespace kravok
