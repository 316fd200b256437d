#pragma once
// What the level flow's tests share: a world with the progress store, the
// phone (online, so an interstitial with no network loaded raises the
// house-ad event, which counts the interstitials asked for), the level
// statics put back, and plain objects standing in for panels.

#include <gtest/gtest.h>

#include <string>

#include "ads/advertisements.h"
#include "support/progress_world.h"

namespace level_test {

// Counts the interstitials the screens ask for (and the house ads).
struct AdRequests {
    int count = 0;
    AdRequests() {
        kravok::Advertisements::On_Show_Custom_Interstitial.subscribe(this, [this] { ++count; });
    }
    ~AdRequests() { kravok::Advertisements::On_Show_Custom_Interstitial.unsubscribe(this); }
    AdRequests(const AdRequests&) = delete;
    AdRequests& operator=(const AdRequests&) = delete;
};

struct LevelWorld {
    LevelWorld() { pw.phone().set_internet_reachable(true); }
    LevelWorld(const LevelWorld&) = delete;
    LevelWorld& operator=(const LevelWorld&) = delete;

    testing_support::TestWorld& world() { return pw.world(); }
    engine::PreferencesStore& prefs() { return pw.prefs(); }
    // A hidden stand-in for a panel.
    engine::GameObject& panel(const std::string& name) {
        engine::GameObject& o = world().create_object(name);
        o.set_active(false);
        return o;
    }

    testing_support::ProgressWorld pw;
};

// For fixtures: a level world per test.
class LevelTest : public ::testing::Test, public LevelWorld {};

}  // namespace level_test
