/*
 * Runs the pre-placed waves in order, with currentWave as the shared cursor. awake() puts the
 * enemies to sleep before start() wakes wave 0, so the two must keep that order. Enemies then
 * leave the lists by two routes, the OnUnitDestroy event and the clean-up in update(), and both
 * end in advance_after_clear() once the current wave is empty. That step moves the cursor and
 * turns the cleared area into a trigger, but wakes nobody: the next wave sleeps until
 * StartNewWave() is called.
 */
#include "combat/waves/enemy_wave_system.h"

#include <algorithm>

#include "combat/camera/cam_slow_motion_delay.h"
#include "combat/camera/camera_follow.h"
#include "combat/enemies/enemy_actions.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/hud/hand_pointer.h"
#include "combat/hud/ui_manager.h"
#include "combat/waves/area_collider_trigger.h"
#include "combat/waves/level_enemy_count.h"
#include "level/state/game_manager.h"
#include "platform/render/camera.h"

namespace kravok {

// These strings are matched at run time: StartNewWave() passes "SetEnemyTactics" to invoke(), so
// renaming an entry means changing the senders too.
void EnemyWaveSystem::register_messages(engine::MessageTable& t) {
    t.on("SetEnemyTactics", &EnemyWaveSystem::SetEnemyTactics);
    t.on("StartNewWave", &EnemyWaveSystem::StartNewWave);
    t.on("make_game_win", &EnemyWaveSystem::make_game_win);
}

// A disabled system leaves the placed enemies as they are.
void EnemyWaveSystem::awake() {
    if (enabled()) DisableAllEnemies();
}

// The handler captures this, so it must be taken off before the component goes away; on_disable()
// does so with the same key.
void EnemyWaveSystem::on_enable() {
    EnemyActions::OnUnitDestroy.subscribe(
        this, [this](engine::Ref<engine::GameObject> g) { onUnitDestroy(g.get()); });
}

void EnemyWaveSystem::on_disable() {
    EnemyActions::OnUnitDestroy.unsubscribe(this);
}

void EnemyWaveSystem::start() {
    if (engine::GameObject* gui = world().find_with_tag("Ingamegui"))
        game_manager_script = gui->get_component<GameManager>();
    currentWave = 0;
    // UpdateAreaColliders() turns the hand pointer on and StartNewWave() turns it off, so this
    // order begins the level without the prompt.
    UpdateAreaColliders();
    StartNewWave();
    // Counts the live entries of all waves, sleeping ones included: waves of 3 and 4 enemies add 7
    // to the level's total.
    int existing = 0;
    for (const EnemyWave& wave : EnemyWaves) {
        existing += static_cast<int>(std::count_if(
            wave.EnemyList.begin(), wave.EnemyList.end(),
            [](const engine::Ref<engine::GameObject>& e) { return static_cast<bool>(e); }));
    }
    if (GameManager* gm = game_manager_script.get()) AddToLevelEnemies(*gm, existing);
}

void EnemyWaveSystem::update() {
    drop_removed_enemies();
}

void EnemyWaveSystem::DisableAllEnemies() {
    for (EnemyWave& wave : EnemyWaves) {
        auto& list = wave.EnemyList;
        // One forward pass; the entry after a removed one moves into its slot
        // and is looked at only by the frame-by-frame clean-up.
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // Empty references can remain here: with [gone, gone, A], index 0 is erased, the second
        // gone slides into it, and index 1 is already A. Hence the test before set_active().
        for (const auto& enemy : list) {
            if (engine::GameObject* g = enemy.get()) g->set_active(false);
        }
    }
}

void EnemyWaveSystem::StartNewWave() {
    if (auto* hand = world().find_object_of_type<HandPointer>()) hand->DeActivateHandPointer();
    if (currentWave >= 0 && currentWave < static_cast<int>(EnemyWaves.size())) {
        for (const auto& enemy : EnemyWaves[currentWave].EnemyList) {
            if (engine::GameObject* g = enemy.get()) g->set_active(true);
        }
    }
    invoke("SetEnemyTactics", 0.1f);
}

void EnemyWaveSystem::UpdateAreaColliders() {
    const int count = static_cast<int>(EnemyWaves.size());
    // With currentWave 1, area 0 becomes the trigger and area 1 goes to the camera; with 0 nothing
    // has been cleared yet.
    if (currentWave > 0 && currentWave - 1 < count) {
        if (engine::BoxCollider* cleared = EnemyWaves[currentWave - 1].AreaCollider.get()) {
            cleared->set_enabled(true);
            cleared->set_is_trigger(true);
            engine::GameObject& area = cleared->game_object();
            auto* trigger = area.get_component<AreaColliderTrigger>();
            // An existing trigger is reused, so repeated calls don't stack components on the area.
            if (!trigger) trigger = &area.add_component<AreaColliderTrigger>();
            trigger->EnemyWaveSystem = this;
        }
    }
    const bool has_current = currentWave >= 0 && currentWave < count;
    // Without a current wave this stays empty, and the camera receives the empty reference instead
    // of keeping the previous area.
    engine::Ref<engine::BoxCollider> current =
        has_current ? EnemyWaves[currentWave].AreaCollider : engine::Ref<engine::BoxCollider>();
    if (engine::BoxCollider* area = current.get()) area->game_object().set_active(true);
    if (auto* camera = world().find_object_of_type<CameraFollow>())
        camera->CurrentAreaCollider = current;
    if (auto* hand = world().find_object_of_type<HandPointer>()) hand->ActivateHandPointer();
}

void EnemyWaveSystem::onUnitDestroy(engine::GameObject* g) {
    if (currentWave < 0 || currentWave >= static_cast<int>(EnemyWaves.size())) return;
    EnemyWave& wave = EnemyWaves[currentWave];
    wave.RemoveEnemyFromWave(g);
    if (wave.waveComplete()) advance_after_clear();
}

// Also true for a system without waves, since all_of accepts an empty range.
bool EnemyWaveSystem::allWavesCompleted() const {
    return std::all_of(EnemyWaves.begin(), EnemyWaves.end(),
                       [](const EnemyWave& w) { return w.waveComplete(); });
}

void EnemyWaveSystem::SetEnemyTactics() {
    EnemyManager::SetEnemyTactics();
}

void EnemyWaveSystem::make_game_win() {
    if (GameManager* gm = game_manager_script.get()) {
        gm->is_game_status = true;
        gm->call_game_end();
    }
}

// With slow motion at its default length the waits add up to 1.5 + 1 + 2 = 4.5 seconds. Without a
// UIManager the 2 seconds for the fade are left out.
engine::Sequence EnemyWaveSystem::LevelComplete() {
    if (activateSlowMotionOnLastHit) {
        engine::Camera* camera = engine::Camera::main(world());
        if (auto* slow = camera ? camera->get_component<CamSlowMotionDelay>() : nullptr) {
            slow->StartSlowMotionDelay(effectDuration);
            co_await engine::wait_seconds(effectDuration);
        }
    }
    co_await engine::wait_seconds(1.0f);
    auto* ui = world().find_object_of_type<UIManager>();
    if (ui) {
        if (UIFader* fader = ui->UI_fader.get()) fader->Fade(UIFader::FADE::FadeOut, 2.0f, 0.0f);
        co_await engine::wait_seconds(2.0f);
    }
    for (engine::GameObject* player : world().find_all_with_tag("Player")) world().destroy(player);
    if (!loadNewLevel) {
        // The screen switcher may have gone during the waits.
        if ((ui = world().find_object_of_type<UIManager>())) {
            ui->DisableAllScreens();
            ui->ShowMenu("LevelComplete");
        }
    } else if (!levelName.empty()) {
        world().scenes().load(levelName);
    }
}

void EnemyWaveSystem::advance_after_clear() {
    // The cursor moves past the last wave too, so two waves end at 2 and the range checks in the
    // other methods must stay. The final clear updates no areas, so it brings no new trigger or
    // prompt.
    ++currentWave;
    if (!allWavesCompleted()) UpdateAreaColliders();
}

void EnemyWaveSystem::drop_removed_enemies() {
    // An enemy that died was already erased by onUnitDestroy(), so a wave cleared that way shows
    // no loss here and isn't advanced twice. Losses in other waves only shorten their lists.
    bool current_lost_some = false;
    for (std::size_t w = 0; w < EnemyWaves.size(); ++w) {
        auto& list = EnemyWaves[w].EnemyList;
        const auto gone = std::remove_if(
            list.begin(), list.end(), [](const engine::Ref<engine::GameObject>& e) { return !e; });
        if (gone == list.end()) continue;
        list.erase(gone, list.end());
        if (static_cast<int>(w) == currentWave) current_lost_some = true;
    }
    // The flag is set only when currentWave matched a real index, which keeps this access in
    // range.
    if (current_lost_some && EnemyWaves[currentWave].waveComplete()) advance_after_clear();
}

}  // namespace kravok
