/*
 * Follows the level scene frame by frame and turns each fight into one LevelResult. watch opens a
 * record when the fighter's health first appears, adds up damage, closes the record when the game
 * ends, and then keeps its coin figure current. A drop in the scene clock rearms it for the next
 * level. levels_won, csv and report only read the finished results.
 */
#include "app/autoplay/level_log.h"

#include <cstdio>

#include "combat/units/health_system.h"
#include "level/state/game_manager.h"
#include "platform/core/run_report.h"
#include "platform/core/world.h"
#include "platform/prefs/preferences_store.h"
#include "progress/game_data.h"
#include "progress/preference_keys.h"
#include "progress/scene_names.h"

namespace app {

bool LevelLog::watch(engine::World& world) {
    // A scene load starts its clock again: a new level, or a restart.
    const float since_load = world.time().time_since_level_load();
    if (since_load < last_load_time_) {
        playing_ = false;
        ended_ = false;
    }
    // Stored before the scene test, so loads of other scenes are noticed as well.
    last_load_time_ = since_load;
    if (world.scenes().active_name() != kravok::scene::level) return false;
    const auto* prefs = world.service<engine::PreferencesStore>();
    const int coins = prefs ? prefs->get_int(kravok::pref::total_coins) : 0;
    // The outcome's pay (and a doubling) comes after the end, while the
    // result panel shows.
    if (ended_ && !results_.empty() && results_.back().coins_paid != coins - coins_at_start_) {
        // Overwritten, not added to: from 500 coins at the start, a balance of 600 records 100,
        // and a later 700 records 200.
        results_.back().coins_paid = coins - coins_at_start_;
        return true;
    }

    engine::GameObject* fighter = world.find_with_tag("Player");
    auto* health = fighter ? fighter->get_component<kravok::HealthSystem>() : nullptr;
    // ended_ keeps a finished level from being opened again while its fighter is still in the
    // scene.
    if (!playing_ && !ended_ && health) {
        playing_ = true;
        current_ = {};
        current_.level = kravok::game_data::Instance(world).level_no;
        started_at_ = world.time().time();
        last_hp_ = health->CurrentHp;
        coins_at_start_ = coins;
    }
    if (!playing_) return false;
    if (health) {
        // Only drops count: health going 100, 80, 95, 70 adds 20 and 25, so 45 lost.
        if (health->CurrentHp < last_hp_) current_.hp_lost += last_hp_ - health->CurrentHp;
        last_hp_ = health->CurrentHp;
    }
    if (!kravok::GameManager::is_game_ended) return false;
    const auto* manager = world.find_object_of_type<kravok::GameManager>();
    current_.won = manager && manager->is_game_status;
    current_.seconds = world.time().time() - started_at_;
    // coins_paid is still 0 here; later calls fill it in on this last entry.
    results_.push_back(current_);
    playing_ = false;
    ended_ = true;
    return true;
}

int LevelLog::levels_won() const {
    int won = 0;
    for (const LevelResult& r : results_) won += r.won;
    return won;
}

std::string LevelLog::csv() const {
    std::string text = "level,won,seconds,hp_lost,coins_paid\n";
    for (const LevelResult& r : results_) {
        char row[96];
        std::snprintf(row, sizeof row, "%d,%d,%.2f,%d,%d\n", r.level, r.won ? 1 : 0, r.seconds,
                      r.hp_lost, r.coins_paid);
        text += row;
    }
    return text;
}

void LevelLog::report(engine::RunReport& report) const {
    report.set("levels_won", levels_won());
    std::vector<engine::RunReport> levels;
    for (const LevelResult& r : results_) {
        engine::RunReport row;
        row.set("level", r.level);
        row.set("won", r.won);
        row.set("seconds", r.seconds);
        row.set("hp_lost", r.hp_lost);
        row.set("coins_paid", r.coins_paid);
        levels.push_back(std::move(row));
    }
    report.set("levels", levels);
}

}  // namespace app
