#pragma once
// The phone's services as the game uses them: opening links, network
// reachability, the app's package identifier, today's date in UTC, whether
// this is a development build, the screen's orientation and sleep, quitting.
// A world service: reach it with world.service<engine::PlatformServices>().
//
// On the desktop the screen settings only remember what was asked (a window
// has no orientation to lock), and links open in the system's browser; a
// headless run or a test records the links instead of opening them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/service.h"
#include "platform/services/reachability.h"

namespace engine {

class World;

struct UtcDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    auto operator<=>(const UtcDate&) const = default;
};

enum class ScreenOrientation { LandscapeLeft, Portrait };

enum class UrlOpening {
    Browser,  // hand allowed links to the system's browser
    Record,   // only keep them in opened_urls() (headless runs, tests)
};

struct PlatformServicesOptions {
    UrlOpening url_opening = UrlOpening::Record;
    ReachabilityOptions reachability{};
};

class PlatformServices : public Service {
  public:
    using UtcDate = engine::UtcDate;

    explicit PlatformServices(World& world, PlatformServicesOptions options = {});

    // From the build (KRAVOK_DEVELOPMENT_BUILD, on in Debug builds); a run
    // that plays as a player would (the autoplay bot's) turns it off.
    bool development_build() const { return development_build_; }
    void set_development_build(bool on) { development_build_ = on; }

    // Opens a web page (https:, http:) or a store page (market:, amzn:,
    // itms-apps:, shown on a desktop as the store's web page). Anything
    // else is refused with a log line. Returns whether the link was opened.
    bool open_url(std::string_view url);
    // Every link this service opened (or recorded), oldest first.
    const std::vector<std::string>& opened_urls() const { return opened_; }

    // Whether the internet can be reached, as the last check found (see
    // Reachability); always false when forced offline. Tests pin the answer
    // with set_internet_reachable.
    bool internet_reachable() const;
    void set_internet_reachable(std::optional<bool> pinned) { reachable_pin_ = pinned; }
    Reachability& reachability() { return reachability_; }

    // The app's own package identifier (KRAVOK_PACKAGE_ID).
    std::string package_id() const;

    // Today's date in UTC; tests fix it with set_utc_today.
    UtcDate utc_today() const;
    void set_utc_today(std::optional<UtcDate> fixed) { today_pin_ = fixed; }

    void lock_landscape() { orientation_ = ScreenOrientation::LandscapeLeft; }
    void lock_portrait() { orientation_ = ScreenOrientation::Portrait; }
    ScreenOrientation orientation() const { return orientation_; }
    void keep_screen_awake(bool awake) { keep_awake_ = awake; }
    bool screen_kept_awake() const { return keep_awake_; }

    // The platform's quit: the loop ends after the current frame.
    void quit();

    // Takes the reachability probe's answer and starts the next when due.
    void begin_frame(World& world) override;

  private:
    World* world_;
    PlatformServicesOptions options_;
    bool development_build_;
    std::vector<std::string> opened_;
    std::optional<bool> reachable_pin_;
    std::optional<UtcDate> today_pin_;
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    bool keep_awake_ = false;
    Reachability reachability_;
};

}  // namespace engine
