#include "boot/first_run_defaults.h"

#include <string>
#include <string_view>

#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace kravok {
namespace {

class DefaultWriter {
  public:
    explicit DefaultWriter(engine::PreferencesStore& prefs) : prefs_(prefs) {}
    void put(std::string_view key, int value) {
        if (absent(key)) prefs_.set_int(key, value);
    }
    void put(std::string_view key, float value) {
        if (absent(key)) prefs_.set_float(key, value);
    }
    void put(std::string_view key, std::string_view value) {
        if (absent(key)) prefs_.set_string(key, value);
    }
    int written() const { return written_; }

  private:
    bool absent(std::string_view key) {
        if (prefs_.has_key(key)) return false;
        ++written_;
        return true;
    }
    engine::PreferencesStore& prefs_;
    int written_ = 0;
};

void write_each_default(DefaultWriter& w, const FirstRunValues& values) {
    for (int n = 1; n <= 5; ++n) w.put(pref::level_fail_count(n), 1);
    w.put(pref::Admob_ad_count, 1);
    w.put(pref::Vanta_ad_count, 1);
    w.put(pref::Home_ad_count, 1);
    w.put(pref::Reward_ad_count, 1);
    w.put(pref::level_start_count, 1);
    w.put(pref::consent, -1);
    w.put(pref::which_country, std::string_view());
    w.put(pref::fake_loading_time_factor, 6.0f);
    w.put(pref::total_coins, values.default_coins);
    w.put(pref::level_end_total_fps, 60.0f);
    w.put(pref::sen_value, 0.5f);
    w.put(pref::air_strike_count, 2);
    w.put(pref::medic_pack_count, 3);
    w.put(pref::yes_no_rate_us, values.can_show_direct_rate_us ? 1 : -1);
    w.put(pref::sound_value, 0.5f);
    w.put(pref::music_value, 0.5f);
    w.put(pref::grenade_count, 2);
    w.put(pref::tut, 0);
    // The first level's information panel not shown yet; written here, the
    // level's first frame has one sync of the file less.
    w.put(pref::info, 0);
    w.put(pref::rate_us_pressed, 0);
}

}  // namespace

int write_first_run_defaults(engine::PreferencesStore& prefs, const FirstRunValues& values) {
    DefaultWriter w(prefs);
    // One commit for all of them: each value on its own would cost the boot
    // a sync of the file, some 20 of them on a first run.
    prefs.transaction([&] { write_each_default(w, values); });
    return w.written();
}

}  // namespace kravok
