/*
 * Sends the game's analytics events and keeps the counters that number them in the preferences
 * store. Each component first finds the cross-promotion client by its tag, takes the account code
 * from it as the start of the event name, and gives up before touching a counter when the client
 * is missing. The level components do their work in start(), while ad shows arrive through
 * Push_Ad_Data, called directly or by message. Where a counter is kept, the event carries the
 * stored value and the counter goes up by one afterwards.
 */
#include "ads/analytics_events.h"

#include "ads/promo/get_data_from_server.h"
#include "platform/prefs/preferences_store.h"
#include "platform/services/analytics.h"
#include "progress/game_data.h"
#include "progress/preference_keys.h"

namespace kravok {
namespace {

// The account code, looking the client up again when it was missing.
const std::string* account_of(engine::World& world, engine::Ref<Get_Data_From_Server>& server) {
    // Stores the client in the caller's own Ref, so later calls skip the search by tag. The
    // returned pointer leads into the client and is good only while that lives.
    if (!server) server = find_server_script(world);
    Get_Data_From_Server* client = server.get();
    return client ? &client->account_name_is : nullptr;
}

}  // namespace

Get_Data_From_Server* find_server_script(engine::World& world) {
    engine::GameObject* holder = world.find_with_tag(Get_Data_From_Server::kTag);
    return holder ? holder->get_component<Get_Data_From_Server>() : nullptr;
}

void send_analytics_event(engine::World& world, const std::string& name, std::string_view param,
                          int value) {
    // Without an analytics service the event is dropped silently, but callers still advance their
    // counters.
    if (auto* analytics = world.service<engine::Analytics>()) {
        analytics->custom_event(name, {{std::string(param), value}});
    }
}

void level_Start_analytics::start() {
    const std::string* account = account_of(world(), server_script);
    if (!account) return;
    auto& prefs = engine::PreferencesStore::of(world());
    game_data& data = game_data::Instance(world());
    int n = data.level_no;
    const int c = prefs.get_int(pref::level_start_count);
    // A level number of 0 becomes 1 and is written back to the shared game data, so later readers
    // see the corrected number too.
    if (n <= 0) {
        n = n + 1;
        data.level_no = n;
    }
    // The counter holds the next level to report. With 3 stored, starting level 3 sends 3 and
    // stores 4; replaying level 2 or jumping to level 5 sends nothing and leaves the counter
    // alone.
    if (c != n) return;
    send_analytics_event(world(), *account + "_Level_Start", "level_number", c);
    prefs.set_int(pref::level_start_count, prefs.get_int(pref::level_start_count) + 1);
}

void level_complete_analytics::start() {
    if (!account_of(world(), server_script)) return;
    const int level = game_data::Instance(world()).level_no;
    // With 4 unlocked as the level began, winning level 4 is reported and winning level 2 again is
    // not.
    if (level >= levels_unlocked_at_level_start) push_level_complete_data(level);
}

void level_complete_analytics::push_level_complete_data(int level_no) {
    const std::string* account = account_of(world(), server_script);
    if (!account) return;
    send_analytics_event(world(), *account + "_Level_Complete", "level_number", level_no);
}

void Level_Fail_Analytics::start() {
    const std::string* account = account_of(world(), server_script);
    if (!account) return;
    const int n = game_data::Instance(world()).level_no;
    // Leaves before the key is built, so later levels get no counter in the store.
    if (n > kLastCountedLevel) return;
    auto& prefs = engine::PreferencesStore::of(world());
    const std::string key = pref::level_fail_count(n);
    const int f = prefs.get_int(key);
    // Sends the number of failures before this one: with 2 stored, the event says 2 and the store
    // then holds 3.
    send_analytics_event(world(), *account + "_Level_no_" + std::to_string(n), "_Fail_count_is", f);
    prefs.set_int(key, f + 1);
}

void Ads_Count_Analytics::start() {
    server_script = find_server_script(world());
}

void Ads_Count_Analytics::register_messages(engine::MessageTable& t) {
    // The string is the contract with the sender: renaming it on one side alone would break the
    // link.
    t.on("Push_Ad_Data", &Ads_Count_Analytics::push_ad_data_message);
}

void Ads_Count_Analytics::Push_Ad_Data(std::string_view Ad_is) {
    struct Kind {
        std::string_view name;
        std::string_view key;
        const char* suffix;
    };
    static constexpr Kind kKinds[] = {
        {"admob", pref::Admob_ad_count, "_For_Admob"},
        {"vanta", pref::Vanta_ad_count, "_For_Vanta"},
        {"home", pref::Home_ad_count, "_For_Home"},
        {"reward", pref::Reward_ad_count, "_For_Reward"},
    };
    const Kind* kind = nullptr;
    for (const Kind& k : kKinds) {
        if (k.name == Ad_is) kind = &k;
    }
    // Names must match exactly, so "Vanta" or an unknown kind is ignored. For "vanta" with 7
    // stored, the event is the account code plus "_For_Vanta" with value 7, and 8 is stored.
    if (!kind) return;
    const std::string* account = account_of(world(), server_script);
    if (!account) return;
    auto& prefs = engine::PreferencesStore::of(world());
    const int c = prefs.get_int(kind->key);
    send_analytics_event(world(), *account + kind->suffix, "_Ad_count", c);
    prefs.set_int(kind->key, c + 1);
}

}  // namespace kravok
