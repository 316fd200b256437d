/*
 * Answers the game's questions about its host: links, reachability, the date and quitting. Pinned
 * values come before real ones, and begin_frame drives the reachability checks whose latest result
 * internet_reachable() returns without waiting.
 */
#include "platform/services/platform_services.h"

#include <SDL.h>

#include <chrono>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/services/url_policy.h"

namespace engine {
namespace {

// Uses the steady clock because only differences matter for the probe interval, and a change of
// the system's clock must not disturb them.
double seconds_now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

PlatformServices::PlatformServices(World& world, PlatformServicesOptions options)
    : world_(&world),
      options_(options),
      development_build_(KRAVOK_DEVELOPMENT_BUILD_DEFAULT),
      reachability_(options.reachability) {}

bool PlatformServices::open_url(std::string_view url) {
    UrlCheck check = check_url(url);
    std::optional<std::string> page = desktop_url(url);
    // desktop_url decides whether the link opens; the check supplies the reason for the log. A
    // link that passes the check but has no page gets its own reason below.
    if (!page) {
        if (check.allowed()) check.reason = "no web page for this store link";
        // Only a bounded piece of the link goes to the log: it came from
        // outside and may be anything.
        std::string shown(url.substr(0, 200));
        // Control characters become '?', so a line break in the link cannot start a new log line.
        for (char& c : shown) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
        }
        log_warning("refused to open link '" + shown + "': " + check.reason);
        return false;
    }
    std::string target = std::move(*page);
    if (options_.url_opening == UrlOpening::Browser) {
        if (SDL_OpenURL(target.c_str()) != 0) {
            log_warning("could not open link '" + target + "': " + SDL_GetError());
            return false;
        }
    }
    log_info("opened link " + target);
    // Reached in both modes, but in Browser mode only after SDL accepted the link, so failed
    // attempts are not listed.
    opened_.push_back(std::move(target));
    return true;
}

// Forced offline wins even over a pinned answer; the last check counts only when neither applies.
bool PlatformServices::internet_reachable() const {
    if (reachability_.forced_offline()) return false;
    if (reachable_pin_) return *reachable_pin_;
    return reachability_.reachable();
}

void PlatformServices::begin_frame(World&) {
    // While an answer is pinned no new checks are started.
    if (!reachable_pin_) reachability_.poll(seconds_now());
}

std::string PlatformServices::package_id() const {
    return KRAVOK_PACKAGE_ID;
}

UtcDate PlatformServices::utc_today() const {
    if (today_pin_) return *today_pin_;
    using namespace std::chrono;
    year_month_day today{floor<days>(system_clock::now())};
    return UtcDate{static_cast<int>(today.year()), static_cast<int>(unsigned(today.month())),
                   static_cast<int>(unsigned(today.day()))};
}

void PlatformServices::quit() {
    world_->request_quit();
}

}  // namespace engine
