/*
 * Runs a simulated ad network from begin_frame, which measures real time, delivers queued
 * callbacks, advances loads and then handles input for the ad on screen. Calls such as show and
 * banner_load change state at once but queue their news through post, so callers hear it from a
 * later deliver_events; load results go straight to the listeners from within begin_frame. A
 * full-screen ad is up exactly while showing_ is non-null, and that pointer aims into placements_.
 * Loads only move after initialize, and finishing a show sends the placement back to loading.
 */
#include "platform/services/test_ad_network.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/services/platform_services.h"

namespace engine {

const char* to_string(AdShowResult result) {
    switch (result) {
        case AdShowResult::Finished:
            return "finished";
        case AdShowResult::Skipped:
            return "skipped";
        case AdShowResult::Failed:
            return "failed";
    }
    return "failed";
}

TestAdNetwork::TestAdNetwork(TestAdNetworkSettings settings) : random_(settings.seed) {
    for (TestAdPlacement& p : settings.placements) {
        // The key is copied out before the settings are moved away. When two placements share an
        // id the later one replaces the earlier. The map is filled only here, so pointers into it,
        // such as showing_, stay valid.
        std::string id = p.id;
        placements_.insert_or_assign(std::move(id), Placement{std::move(p)});
    }
}

TestAdNetwork::Placement* TestAdNetwork::find(std::string_view id) {
    auto it = placements_.find(id);
    return it == placements_.end() ? nullptr : &it->second;
}

const TestAdNetwork::Placement* TestAdNetwork::find(std::string_view id) const {
    auto it = placements_.find(id);
    return it == placements_.end() ? nullptr : &it->second;
}

void TestAdNetwork::set_metadata(std::string_view category, std::string_view key,
                                 std::string_view value) {
    // Category and key join into one map key, so "gdpr" and "consent" are stored under
    // "gdpr.consent"; setting the pair again overwrites its value.
    metadata_.insert_or_assign(std::string(category) + "." + std::string(key), std::string(value));
}

std::string TestAdNetwork::metadata(std::string_view category, std::string_view key) const {
    auto it = metadata_.find(std::string(category) + "." + std::string(key));
    return it == metadata_.end() ? std::string() : it->second;
}

void TestAdNetwork::add_listener(AdNetworkListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void TestAdNetwork::remove_listener(AdNetworkListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

template <class Fn>
void TestAdNetwork::tell_listeners(Fn fn) {
    // A listener may remove itself while hearing the news.
    const std::vector<AdNetworkListener*> now = listeners_;
    for (AdNetworkListener* l : now) {
        // Checks the live list, not the copy, so a listener removed by an earlier one in this
        // round is not called through a stale pointer. One added during the round is first told
        // next time.
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) fn(*l);
    }
}

void TestAdNetwork::initialize(std::string_view app_id, bool /*test_mode*/) {
    if (initialized_) return;
    initialized_ = true;
    app_id_ = std::string(app_id);
    log_info("test ad network: started for app '" + app_id_ + "'");
    for (auto& [id, p] : placements_) start_load(p);
}

void TestAdNetwork::start_load(Placement& p) {
    p.ready = false;
    // A never_ready placement is left with loading false, so advance_loads passes over it and its
    // ready flag stays false.
    p.loading = !p.settings.never_ready;
    p.load_left = p.settings.load_seconds;
}

bool TestAdNetwork::is_ready(std::string_view placement) const {
    const Placement* p = find(placement);
    // The ready flag stays set during a show, since start_load clears it only at the end; the
    // second test keeps the ad on screen from counting as available.
    return p && p->ready && showing_ != p;
}

void TestAdNetwork::advance_loads(double dt, bool online) {
    for (auto& [id, p] : placements_) {
        if (!p.loading) continue;
        if (!online) {
            // Nothing arrives offline; a load starts over once back online.
            p.load_left = p.settings.load_seconds;
            continue;
        }
        p.load_left -= dt;
        if (p.load_left > 0) continue;
        // A failed load keeps loading set and waits the full time again: with load_seconds 3, the
        // next try ends about 3 seconds later. With fail_rate 0.25, a draw of 0.1 fails and 0.6
        // succeeds.
        if (random_.value() < p.settings.fail_rate) {
            p.load_left = p.settings.load_seconds;
            const std::string message = "placement '" + id + "' failed to load";
            tell_listeners([&](AdNetworkListener& l) { l.on_ad_error(message); });
            continue;
        }
        p.loading = false;
        p.ready = true;
        const std::string ready_id = id;
        tell_listeners([&](AdNetworkListener& l) { l.on_ad_ready(ready_id); });
    }
}

void TestAdNetwork::show(std::string_view placement) {
    Placement* p = find(placement);
    const std::string id(placement);
    // An ad already up, an unknown id, an unready placement and a banner are all refused alike: an
    // error followed by a Failed finish, so a caller waiting for on_ad_finish still gets one. The
    // event captures the id as a string because the caller's view may be gone by then.
    if (showing_ || !p || !p->ready || p->settings.kind == AdPlacementKind::Banner) {
        post([this, id] {
            tell_listeners([&](AdNetworkListener& l) {
                l.on_ad_error("placement '" + id + "' is not ready to show");
                l.on_ad_finish(id, AdShowResult::Failed);
            });
        });
        return;
    }
    showing_ = p;
    shown_for_ = 0;
    hold_input(true);
    post([this, id] { tell_listeners([&](AdNetworkListener& l) { l.on_ad_start(id); }); });
}

std::string TestAdNetwork::showing_placement() const {
    return showing_ ? showing_->settings.id : std::string();
}

AdPlacementKind TestAdNetwork::showing_kind() const {
    return showing_ ? showing_->settings.kind : AdPlacementKind::Interstitial;
}

bool TestAdNetwork::close_available() const {
    if (!showing_) return false;
    // An interstitial can close after 5 seconds, a rewarded video after 15. At 10 seconds a video
    // can therefore be skipped but not closed; from 15 on it is the reverse.
    const double needed =
        showing_->settings.kind == AdPlacementKind::Rewarded ? kVideoSeconds : kCloseAfterSeconds;
    return shown_for_ >= needed;
}

bool TestAdNetwork::skip_available() const {
    return showing_ && showing_->settings.kind == AdPlacementKind::Rewarded && !close_available();
}

void TestAdNetwork::press_close() {
    if (close_available()) finish_show(AdShowResult::Finished);
}

void TestAdNetwork::press_skip() {
    if (skip_available()) finish_show(AdShowResult::Skipped);
}

// Needs a showing ad, which press_close and press_skip ensure through their checks. State is reset
// before the event is posted, so by the time listeners hear the finish another placement can
// already be shown.
void TestAdNetwork::finish_show(AdShowResult result) {
    Placement* p = showing_;
    showing_ = nullptr;
    hold_input(false);
    start_load(*p);
    const std::string id = p->settings.id;
    post([this, id, result] {
        tell_listeners([&](AdNetworkListener& l) { l.on_ad_finish(id, result); });
    });
}

void TestAdNetwork::banner_load(std::string_view placement, std::function<void()> loaded,
                                std::function<void(const std::string&)> failed) {
    Placement* p = find(placement);
    banner_placement_ = std::string(placement);
    // The random draw comes last, so it is only spent on a ready banner. Success leaves the
    // placement ready, and banner_loaded_ changes now although the callback runs later.
    const bool ok = p && p->ready && p->settings.kind == AdPlacementKind::Banner &&
                    random_.value() >= p->settings.fail_rate;
    banner_loaded_ = ok;
    post([ok, loaded = std::move(loaded), failed = std::move(failed)] {
        if (ok) {
            if (loaded) loaded();
        } else if (failed) {
            failed("no banner to load");
        }
    });
}

void TestAdNetwork::banner_show(std::string_view /*placement*/, std::function<void()> shown,
                                std::function<void()> hidden) {
    if (!banner_loaded_) return;
    banner_visible_ = true;
    banner_hidden_ = std::move(hidden);
    post([shown = std::move(shown)] {
        if (shown) shown();
    });
}

void TestAdNetwork::banner_hide(bool destroy) {
    // Taking the callback out with exchange means a second hide posts nothing.
    if (banner_visible_ && banner_hidden_) post(std::exchange(banner_hidden_, nullptr));
    banner_visible_ = false;
    if (destroy) banner_loaded_ = false;
}

void TestAdNetwork::deliver_events() {
    // Events posted while delivering wait for the next frame.
    std::vector<std::function<void()>> now;
    now.swap(events_);
    for (auto& e : now) e();
}

void TestAdNetwork::begin_frame(World& world) {
    const double now = world.time().realtime_precise();
    // last_time_ starts at -1, so the first frame counts as 0 seconds rather than the whole time
    // since start.
    const double dt = last_time_ < 0 ? 0 : now - last_time_;
    last_time_ = now;
    input_ = world.service<Input>();
    if (input_) screen_ = input_->screen_size();

    deliver_events();
    const auto* phone = world.service<PlatformServices>();
    // Without a PlatformServices the network counts as online.
    const bool online = !phone || phone->internet_reachable();
    if (initialized_) advance_loads(dt, online);
    if (showing_) {
        shown_for_ += dt;
        take_overlay_input();
    }
    // Brings the hold back in line when it differs from the show, for example when show() ran
    // while input_ was still null and hold_input could do nothing.
    if (input_ && input_->held_for_overlay() != (showing_ != nullptr)) hold_input(showing_);
}

// The hold starts with the show, within the frame, so that no part of the
// game reads a press meant for the ad.
void TestAdNetwork::hold_input(bool held) {
    if (input_) input_->hold_for_overlay(held);
}

void TestAdNetwork::take_overlay_input() {
    Input* input = input_;
    if (!input) return;
    const Layout l = layout(screen_);
    for (const Pointer& p : input->overlay_pointers()) {
        if (!p.pressed) continue;
        if (l.close_button.contains(p.position)) press_close();
        // The close press just before may have ended the ad, so showing_ is tested again.
        if (showing_ && l.skip_button.contains(p.position)) press_skip();
    }
    if (!showing_) return;
    if (input->overlay_key_down(Key::Escape)) {
        // Escape skips a video that is still running and otherwise closes. After a skip showing_
        // is null, so the press_close that follows does nothing; on an interstitial younger than 5
        // seconds neither call has an effect.
        if (skip_available()) press_skip();
        press_close();
    } else if (input->overlay_key_down(Key::Return)) {
        press_close();
    }
}

}  // namespace engine
