#pragma once
// A test world with what the progress code expects of a running game: a
// preferences store in a temporary folder, the phone's services (release
// build, a fixed date), and the ad settings resource. restart() closes the
// world and opens a new one on the same folder, as quitting and starting
// the game again does.

#include <memory>

#include "ads/ad_settings.h"
#include "platform/prefs/preferences_store.h"
#include "platform/prefs/temp_folder.h"
#include "platform/services/platform_services.h"
#include "support/test_world.h"

namespace testing_support {

struct ProgressWorldOptions {
    bool development_build = false;
    engine::UtcDate today{2024, 6, 1};
    bool ad_settings = true;
};

class ProgressWorld {
  public:
    using Options = ProgressWorldOptions;

    explicit ProgressWorld(Options options = {}) : options_(options) { open(); }

    TestWorld& world() { return *world_; }
    engine::PreferencesStore& prefs() { return *prefs_; }
    engine::PlatformServices& phone() { return *phone_; }
    const TempFolder& folder() const { return folder_; }

    // Quits and starts again on the same saved progress.
    void restart() {
        world_.reset();
        open();
    }

  private:
    void open() {
        world_ = std::make_unique<TestWorld>();
        prefs_ = &world_->add_service<engine::PreferencesStore>(
            engine::PreferencesOptions{folder_.path()});
        phone_ = &world_->add_service<engine::PlatformServices>(*world_);
        phone_->set_development_build(options_.development_build);
        phone_->set_utc_today(options_.today);
        if (options_.ad_settings) {
            world_->resources().add_asset<kravok::AdSettings>(kravok::kAdSettingsResource, [] {
                return std::make_shared<const kravok::AdSettings>();
            });
        }
    }

    TempFolder folder_;  // outlives every world opened on it
    Options options_;
    std::unique_ptr<TestWorld> world_;
    engine::PreferencesStore* prefs_ = nullptr;
    engine::PlatformServices* phone_ = nullptr;
};

}  // namespace testing_support
