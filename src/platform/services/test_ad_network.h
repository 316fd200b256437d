#pragma once
// TestAdNetwork: the ad network this desktop build shows ads from. No
// vendor SDK exists for it, so this one has the shape of one, and the ad
// adapter talks to it exactly as it would to a vendor's:
//
//   - initialize(app id) once, with privacy metadata set before or after
//     ("gdpr" / "privacy" category, key "consent", "true" or "false");
//   - placements (interstitial, rewarded video, banner) load in the
//     background after initialisation and again after each show, taking
//     their load time in real seconds; a load may fail (and is retried);
//   - listeners hear ready, start, finish (finished / skipped / failed) and
//     errors, always in a later frame than the call that caused them;
//   - show() covers the game with a screen marked TEST AD: an interstitial
//     with a close button after 5 s, a rewarded video with a 15 s progress
//     bar and a skip button (skipping finishes as "skipped"). While one is
//     up the game underneath gets no input;
//   - a banner at the top or bottom centre that loads, shows, hides and is
//     destroyed, with its own callbacks.
//
// Load times and failure rates come from assets/test_ad_network.json, so a
// test (or a curious player) can make a placement slow, flaky or never
// ready. Offline (see Reachability) nothing loads and nothing is ready.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/random.h"
#include "platform/core/service.h"
#include "platform/render/rect.h"

namespace engine {

class Input;
class Painter;
class Resources;
class World;

enum class AdShowResult { Finished, Skipped, Failed };
// "finished", "skipped", "failed": the words the SDK reports.
const char* to_string(AdShowResult result);

enum class AdPlacementKind { Interstitial, Rewarded, Banner };

class AdNetworkListener {
  public:
    virtual ~AdNetworkListener() = default;
    virtual void on_ad_ready(std::string_view placement) = 0;
    virtual void on_ad_start(std::string_view placement) = 0;
    virtual void on_ad_finish(std::string_view placement, AdShowResult result) = 0;
    virtual void on_ad_error(std::string_view message) = 0;
};

struct TestAdPlacement {
    std::string id;
    AdPlacementKind kind = AdPlacementKind::Interstitial;
    double load_seconds = 3;  // from initialisation, or from the end of a show
    double fail_rate = 0;     // chance that one load fails, 0..1
    bool never_ready = false;
};

struct TestAdNetworkSettings {
    std::vector<TestAdPlacement> placements;
    std::uint64_t seed = 1;  // of the loads' failures

    // The settings file; nullopt with "source: field: what" in *error.
    static std::optional<TestAdNetworkSettings> parse(std::string_view json,
                                                      std::string_view source, std::string* error);
    // The asset folder's test_ad_network.json, or (logged) the placements
    // it ships with when it is missing or broken.
    static TestAdNetworkSettings load(Resources& resources);
};

enum class BannerAnchor { TopCenter, BottomCenter };

class TestAdNetwork : public Service {
  public:
    static constexpr double kCloseAfterSeconds = 5;
    static constexpr double kVideoSeconds = 15;
    static constexpr const char* kSettingsFile = "test_ad_network.json";

    explicit TestAdNetwork(TestAdNetworkSettings settings);

    // ---- the SDK ----
    void set_metadata(std::string_view category, std::string_view key, std::string_view value);
    // "" when never set.
    std::string metadata(std::string_view category, std::string_view key) const;
    void add_listener(AdNetworkListener* listener);
    void remove_listener(AdNetworkListener* listener);
    void initialize(std::string_view app_id, bool test_mode);
    bool initialized() const { return initialized_; }
    const std::string& app_id() const { return app_id_; }

    bool is_ready(std::string_view placement) const;
    // Shows a ready interstitial or video; anything else finishes "failed"
    // with an error.
    void show(std::string_view placement);

    void banner_set_position(BannerAnchor anchor) { banner_anchor_ = anchor; }
    BannerAnchor banner_position() const { return banner_anchor_; }
    void banner_load(std::string_view placement, std::function<void()> loaded,
                     std::function<void(const std::string&)> failed);
    void banner_show(std::string_view placement, std::function<void()> shown,
                     std::function<void()> hidden);
    // Hides the banner; `destroy` also drops it, so it must load again.
    void banner_hide(bool destroy);

    // ---- what is on screen ----
    bool full_screen_ad_showing() const { return showing_ != nullptr; }
    std::string showing_placement() const;
    AdPlacementKind showing_kind() const;
    double showing_seconds() const { return shown_for_; }
    bool banner_visible() const { return banner_visible_; }
    bool close_available() const;
    bool skip_available() const;
    // The screens' buttons, as a press on them does.
    void press_close();
    void press_skip();

    // Where the screen's buttons and the banner sit, in window pixels.
    struct Layout {
        Rect panel;
        Rect close_button;
        Rect skip_button;
        Rect progress_bar;
        Rect banner;
    };
    Layout layout(Vec2 screen) const;

    void begin_frame(World& world) override;
    void end_gui(World& world) override;

  private:
    struct Placement {
        TestAdPlacement settings;
        bool ready = false;
        double load_left = 0;
        bool loading = false;
    };
    Placement* find(std::string_view id);
    const Placement* find(std::string_view id) const;
    void start_load(Placement& p);
    void advance_loads(double dt, bool online);
    void finish_show(AdShowResult result);
    void take_overlay_input();
    void hold_input(bool held);
    void post(std::function<void()> event) { events_.push_back(std::move(event)); }
    void deliver_events();
    void draw_full_screen(Painter& painter) const;
    void draw_banner(Painter& painter) const;
    template <class Fn>
    void tell_listeners(Fn fn);

    std::map<std::string, Placement, std::less<>> placements_;
    std::map<std::string, std::string, std::less<>> metadata_;
    std::vector<AdNetworkListener*> listeners_;
    std::vector<std::function<void()>> events_;
    Random random_;
    std::string app_id_;
    bool initialized_ = false;
    double last_time_ = -1;

    Placement* showing_ = nullptr;
    double shown_for_ = 0;
    Input* input_ = nullptr;  // found at each frame's start
    Vec2 screen_{1280, 720};

    BannerAnchor banner_anchor_ = BannerAnchor::BottomCenter;
    std::string banner_placement_;
    bool banner_loaded_ = false;
    bool banner_visible_ = false;
    std::function<void()> banner_hidden_;
};

}  // namespace engine
