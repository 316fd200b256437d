#include "app/platform_services.h"

#include <filesystem>
#include <optional>
#include <string>

#include "options/display_settings.h"
#include "platform/anim/animation_service.h"
#include "platform/audio/audio_system.h"
#include "platform/core/file_read.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/quoted.h"
#include "platform/core/world.h"
#include "platform/input/sdl_input.h"
#include "platform/net/http_client.h"
#include "platform/physics/physics.h"
#include "platform/prefs/preferences_store.h"
#include "platform/render/display.h"
#include "platform/services/analytics.h"
#include "platform/services/platform_services.h"
#include "platform/services/share_sheet.h"
#include "platform/services/test_ad_network.h"
#include "platform/ui/click_sound.h"
#include "platform/ui/gui.h"
#include "platform/ui/ui_system.h"

namespace app {
namespace {

// The whole file, or nothing when there is none (an optional file). One
// that is there but is no regular file, or is too large, is passed over
// with a log line: a pipe or /dev/zero in its place must not hold up the
// start.
std::string read_if_there(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    std::string why;
    std::optional<std::string> text =
        engine::read_regular_file(file, engine::kMaxDataFileBytes, &why);
    if (!text) {
        engine::log_warning("cannot read " + engine::quoted_path(file) + ": " + why +
                            "; it is passed over");
        return {};
    }
    return std::move(*text);
}

engine::SdlInputOptions input_options(const engine::World& world, const CommandLine& options) {
    engine::SdlInputOptions in;
    // A scripted headless run must not be steered by a pad on the desk.
    in.read_pads = !options.headless;
    in.windowless_screen_size = {static_cast<float>(options.window_width),
                                 static_cast<float>(options.window_height)};
    // Mappings for pads SDL does not know, one SDL mapping a line: those
    // the game ships, then the player's own, which win for the same pad.
    in.pad_mappings = read_if_there(world.paths().assets / "pad_mappings.txt");
    if (!world.paths().config.empty()) {
        std::string own = read_if_there(world.paths().config / "pad_mappings.txt");
        if (!own.empty()) in.pad_mappings += "\n" + own;
    }
    return in;
}

engine::PreferencesOptions preferences_options(engine::World& world, const CommandLine& options) {
    engine::PreferencesOptions prefs;
    if (options.progress_in_memory) {
        engine::log_info("preferences: the replay's saved progress is kept in memory");
        return prefs;
    }
    prefs.folder = world.paths().data;
    if (prefs.folder.empty()) {
        engine::log_error(
            "preferences: no data folder (neither XDG_DATA_HOME nor HOME names one); progress will "
            "not be saved this session (the game runs on an in-memory store)");
        world.notices().post("prefs.unsaved",
                             "Your progress cannot be saved: there is no folder to save it in.");
    }
    return prefs;
}

// assets/analytics.json; a missing or broken file leaves the events in the
// file only.
engine::AnalyticsOptions analytics_options(engine::World& world,
                                           const std::filesystem::path& folder) {
    engine::AnalyticsOptions analytics;
    if (auto text = world.resources().read_text(engine::Analytics::kSettingsFile)) {
        std::string error;
        if (auto parsed =
                engine::AnalyticsOptions::parse(*text, engine::Analytics::kSettingsFile, &error)) {
            analytics = std::move(*parsed);
        } else {
            engine::log_error(error + "; analytics events are only written to the file");
        }
    }
    analytics.folder = folder;
    return analytics;
}

}  // namespace

engine::DisplayOptions display_options(const engine::World& world, const CommandLine& options) {
    engine::DisplayOptions d;
    // Fonts shipped with the game come before the system's.
    d.fonts.font_folder = world.paths().assets / "fonts";
    d.headless = options.headless;
    // The window the player chose on the options screen; a --window flag
    // (or a replay's recorded window) wins, and a headless run keeps the
    // size it was asked for, so its pictures and touches do not depend on
    // the player's settings.
    if (!options.headless) kravok::apply_stored_display(engine::PreferencesStore::of(world), d);
    if (options.headless || options.window_given) {
        d.width = options.window_width;
        d.height = options.window_height;
    }
    d.screenshot_path = options.screenshot;
    // "The last frame" of a run with a known length is its frame count.
    d.screenshot_frame = options.screenshot_frame >= 1 ? options.screenshot_frame : options.frames;
    if (d.screenshot_frame == 0) d.screenshot_frame = -1;
    d.pictures_folder = engine::default_pictures_folder();
    return d;
}

// The order matters: services run in the order added, so input comes first
// (the UI reads its pointers), physics and animation in the middle, and
// drawing last.
void install_services(engine::World& world, const CommandLine& options) {
    // Input first: it takes the platform's events for the whole program.
    auto& input = world.add_service<engine::SdlInput>(input_options(world, options));
    world.expose_service_as<engine::Input>(input);
    engine::PlatformServicesOptions phone;
    phone.url_opening = options.headless ? engine::UrlOpening::Record : engine::UrlOpening::Browser;
    // A player who points the game at a server of their own (a local copy of
    // the cross-promotion server, say) is online when that server answers.
    phone.reachability.probe_address = KRAVOK_REACHABILITY_ADDRESS;
    if (auto promo = engine::probe_address_of_url(options.promo_root))
        phone.reachability.probe_address = *promo;
    phone.reachability.forced_offline = options.offline;
    auto& services = world.add_service<engine::PlatformServices>(world, phone);
    // The bot plays the game a player gets: a development build's testing
    // shortcuts (999999 first-run coins) would make its coin figures and its
    // shopping meaningless.
    if (options.autoplay) services.set_development_build(false);

    // Downloads, polled at the start of each frame so that their callbacks
    // see this frame's state; offline whenever the phone's services say so.
    engine::HttpOptions http;
    http.online = [&services] { return services.internet_reachable(); };
    world.add_service<engine::HttpClient>(std::move(http));

    // The player's saved progress, read before any scene asks for it.
    engine::PreferencesOptions prefs = preferences_options(world, options);
    world.add_service<engine::PreferencesStore>(prefs);

    // Analytics events go to analytics.jsonl beside the saved progress (none
    // for a progress kept in memory), and to an endpoint when one is set.
    world.add_service<engine::Analytics>(world, analytics_options(world, prefs.folder));

    // Physics, after input: one Bullet step per fixed step, then the
    // trigger and collision callbacks.
    world.add_service<engine::Physics>();

    // Animation, after physics and before audio and drawing: animators
    // advance on scaled time and their events reach the logic.
    world.add_service<engine::AnimationService>();

    // Audio, once the frame's logic has asked for its sounds; headless runs
    // record them instead of opening a sound device.
    world.add_service<engine::AudioSystem>(engine::make_audio_backend(options.headless));

    // Drawing, last: the window and the 3D scene, the canvases, then the
    // immediate-mode passes on top.
    world.add_service<engine::Display>(display_options(world, options));
    // F11 is kept for the next start as the options screen's switch is.
    kravok::remember_fullscreen(world);
    world.add_service<engine::UiSystem>();
    world.add_service<engine::Gui>();
    world.add_service<engine::ClickSound>();
    // The share sheet's notice goes over everything the game drew, and the
    // test ad network's screens over that: while one is up it holds the
    // game's input, from the frame it appears.
    world.add_service<engine::ShareSheet>();
    world.add_service<engine::TestAdNetwork>(
        engine::TestAdNetworkSettings::load(world.resources()));
}

}  // namespace app
