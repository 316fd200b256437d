/*
 * Checks that a counter label shows the stored number for its type. Each test builds a store,
 * optionally fills it, and wakes a counter, which writes its label as it is enabled. A later
 * change in the store reaches the label through show().
 */
#include "menus/store/show_values.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "progress/preference_keys.h"
#include "support/progress_world.h"

namespace {

using kravok::show_values;
using kravok::value_type;
namespace pref = kravok::pref;

struct Counter {
    engine::Text* label;
    show_values* counter;
};

// The object sleeps until type and label are set, because the counter reads them on waking.
// "unset" tells an untouched label from one showing 0.
Counter make_counter(engine::World& w, value_type type) {
    engine::GameObject& o = w.create_object("counter");
    o.set_active(false);
    auto& label = o.add_component<engine::Text>();
    label.set_text("unset");
    auto& counter = o.add_component<show_values>();
    counter.type = type;
    counter.text = &label;
    o.set_active(true);
    return {&label, &counter};
}

TEST(ShowValues, EachTypeShowsItsValue) {
    testing_support::ProgressWorld pw;
    pw.prefs().set_int(pref::total_coins, 1500);
    pw.prefs().set_int(pref::medic_pack_count, 3);
    pw.prefs().set_int(pref::air_strike_count, 0);
    const std::pair<value_type, const char*> cases[] = {
        {value_type::coins, "1500"},
        {value_type::medic, "3"},
        {value_type::airstrike, "0"},
        {value_type::stars, "0"},  // nothing sets the stars yet
    };
    for (auto [type, shown] : cases) {
        Counter c = make_counter(pw.world(), type);
        EXPECT_EQ(c.label->text(), shown) << static_cast<int>(type);
    }
}

TEST(ShowValues, ShowReadsTheStoreAgain) {
    testing_support::ProgressWorld pw;
    Counter c = make_counter(pw.world(), value_type::coins);
    EXPECT_EQ(c.label->text(), "0");
    // The label still holds the old text after this write, so show() has to fetch the value anew.
    pw.prefs().set_int(pref::total_coins, 40);
    c.counter->show();
    EXPECT_EQ(c.label->text(), "40");
    EXPECT_EQ(c.counter->coins_count, 40);
}

TEST(ShowValues, AnUnknownTypeSaysSoAndLeavesTheLabel) {
    testing_support::ProgressWorld pw;
    engine::LogCapture log;
    // 7 matches none of the types tested above, so the counter logs a message and writes nothing.
    Counter c = make_counter(pw.world(), static_cast<value_type>(7));
    EXPECT_EQ(c.label->text(), "unset");
    EXPECT_GE(log.count("select your type"), 1);
}

}  // namespace
