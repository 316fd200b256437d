#include "content/ui/arena_screen.h"

#include "combat/camera/camera_follow.h"
#include "combat/hud/ui_manager.h"
#include "combat/units/health_system.h"
#include "content/ui/touch_screen_controls.h"
#include "content/units/practice_dummy.h"
#include "platform/ui/text.h"

namespace content {

void ArenaScreen::register_messages(engine::MessageTable& t) {
    t.on("ActivateInGamePanel", &ArenaScreen::ActivateInGamePanel);
    t.on("DeactivateInGamePanel", &ArenaScreen::DeactivateInGamePanel);
    t.on("make_controls_false", &ArenaScreen::make_controls_false);
    t.on("game_ended", &ArenaScreen::game_ended);
}

void ArenaScreen::show_controls(bool shown) {
    panelShown = shown;
    kravok::UIManager* ui = world().find_object_of_type<kravok::UIManager>();
    if (!ui) return;
    // Straight on and off: the switcher's show would fade the whole screen
    // in after every kick. Only the stick and buttons go; the help stays.
    for (const kravok::UI_Screen& screen : ui->UIMenus) {
        if (screen.UI_Name != kTouchControls || !screen.UI_Gameobject) continue;
        if (engine::Transform* layer = screen.UI_Gameobject->transform().find(kTouchControlsLayer))
            layer->game_object().set_active(shown);
    }
}

void ArenaScreen::ActivateInGamePanel() {
    // Once the level is over the controls stay away.
    if (restarting || panelShown) return;
    show_controls(true);
}

void ArenaScreen::DeactivateInGamePanel() {
    if (panelShown) show_controls(false);
}

void ArenaScreen::make_controls_false() {
    show_controls(false);
}

void ArenaScreen::game_ended(bool won) {
    if (restarting) return;
    restarting = true;
    show_controls(false);
    if (engine::Text* t = outcome.get()) {
        t->set_text(won ? "Arena cleared! Again in a moment..."
                        : "Down and out. Again in a moment...");
    }
    start_sequence(restart(), "restart");
}

engine::Sequence ArenaScreen::restart() {
    // Real time: a slow-motion finish must not stretch the wait.
    co_await engine::wait_realtime(restartDelay);
    world().scenes().load(world().scenes().active_name());
}

void ArenaScreen::start() {
    // MaxRight is the lower bound and MinLeft the upper one.
    if (auto* follow = world().find_object_of_type<kravok::CameraFollow>()) {
        follow->MinLeft = cameraMaxX;
        follow->MaxRight = cameraMinX;
    }
}

void ArenaScreen::update() {
    engine::Text* t = status.get();
    if (!t) return;
    if (!player_health_) {
        if (engine::GameObject* player = world().find_with_tag("Player"))
            player_health_ = player->get_component<kravok::HealthSystem>();
    }
    StatusFigures now;
    if (kravok::HealthSystem* health = player_health_.get()) {
        now.has_player = true;
        now.hp = health->CurrentHp;
        now.max_hp = health->MaxHp;
    }
    if (PracticeDummy* d = dummy.get()) {
        now.has_dummy = true;
        now.hits = d->hits;
        now.damage = d->damage_taken;
        now.knockdowns = d->knockdowns;
    }
    // Labels re-render on change; most frames nothing changes.
    if (shown_status_ == now) return;
    shown_status_ = now;
    std::string line;
    if (now.has_player) line = "HP " + std::to_string(now.hp) + "/" + std::to_string(now.max_hp);
    if (now.has_dummy) {
        line += "   Dummy: " + std::to_string(now.hits) + " hits, " + std::to_string(now.damage) +
                " damage, " + std::to_string(now.knockdowns) + " knockdowns";
    }
    t->set_text(line);
}

}  // namespace content
