// The test ad network's settings file: its placements with their kind, load
// time, failure rate and whether they ever become ready.
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/services/test_ad_network.h"

namespace engine {
namespace {

// The placements assets/test_ad_network.json ships with, for a run whose
// file is missing or broken.
TestAdNetworkSettings shipped_test_ad_network() {
    TestAdNetworkSettings s;
    s.placements = {{"video", AdPlacementKind::Interstitial, 3, 0, false},
                    {"rewardedVideo", AdPlacementKind::Rewarded, 4, 0, false},
                    {"banner", AdPlacementKind::Banner, 2, 0, false}};
    return s;
}

}  // namespace

// Gives usable settings in every case: an unreadable or rejected file is replaced as a whole by
// the built-in placements, never merged with them.
TestAdNetworkSettings TestAdNetworkSettings::load(Resources& resources) {
    auto text = resources.read_text(TestAdNetwork::kSettingsFile);
    if (!text) return shipped_test_ad_network();
    std::string error;
    auto parsed = parse(*text, TestAdNetwork::kSettingsFile, &error);
    if (!parsed) {
        log_error(error + "; using the built-in placements");
        return shipped_test_ad_network();
    }
    return *parsed;
}

// Reads every field first and looks at the reader's state at the end. Optional fields fall back to
// the defaults of TestAdPlacement: 3 seconds, a fail rate of 0 and never_ready false.
std::optional<TestAdNetworkSettings> TestAdNetworkSettings::parse(std::string_view json,
                                                                  std::string_view source,
                                                                  std::string* error) {
    std::optional<Data> data = parse_data_file(json, source, error);
    if (!data) return std::nullopt;
    DataReader r(*data, std::string(source));
    TestAdNetworkSettings settings;
    // The lower bound of 0 keeps the cast to an unsigned type from wrapping a negative number.
    settings.seed = static_cast<std::uint64_t>(r.integer_in("seed", 0, 1'000'000'000, 1));
    for (DataReader p : r.array("placements")) {
        TestAdPlacement placement;
        placement.id = p.string("id");
        const std::string kind = p.string("kind");
        if (kind == "interstitial") {
            placement.kind = AdPlacementKind::Interstitial;
        } else if (kind == "rewarded") {
            placement.kind = AdPlacementKind::Rewarded;
        } else if (kind == "banner") {
            placement.kind = AdPlacementKind::Banner;
        } else if (p.ok()) {
            // Reported only while the reader is still ok, so an earlier error, such as one from
            // reading "kind" itself, is not followed by this less exact one. The empty id check
            // below does the same.
            p.fail("kind", "expected \"interstitial\", \"rewarded\" or \"banner\"");
        }
        placement.load_seconds = p.number_in("load_seconds", 0, 3600, 3);
        placement.fail_rate = p.number_in("fail_rate", 0, 1, 0);
        placement.never_ready = p.boolean("never_ready", false);
        if (p.ok() && placement.id.empty()) p.fail("id", "expected a placement name");
        settings.placements.push_back(std::move(placement));
    }
    // Settings filled in past an error are dropped here rather than returned. The caller may pass
    // a null error when it does not want the message.
    if (!r.ok()) {
        if (error) *error = r.error();
        return std::nullopt;
    }
    return settings;
}

}  // namespace engine
