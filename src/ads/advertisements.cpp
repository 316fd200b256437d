/*
 * Sets up the ad facade: finds or creates its single object, loads the settings, creates and
 * starts the adapters, and keeps the mediation lists and the stored consent up to date. Initialize
 * runs the steps in order and finally starts a background fetch that may replace the mediation
 * numbers. allAdvertisers is the master list; the lists per ad type hold filtered copies and must
 * be rebuilt through ApplySettings after each change to it. Consent lives in the preferences and
 * is passed on to the adapters from there.
 */
#include "ads/advertisements.h"

#include "platform/core/shared_state.h"

#include "ads/ad_adapters.h"
#include "ads/ad_mediation.h"
#include "ads/ad_settings_file.h"
#include "ads/external_ad_settings.h"
#include "ads/screen_writer.h"
#include "platform/prefs/preferences_store.h"
#include "platform/services/platform_services.h"
#include "progress/preference_keys.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(Advertisements::On_Show_Custom_Interstitial) Advertisements::On_Show_Custom_Interstitial;
// Only a cache for Instance; the object itself belongs to the world. It is defined before
// shared_state_, whose reset function uses it, because statics within one source file are
// constructed in the order of their definitions.
decltype(Advertisements::instance_) Advertisements::instance_;
const engine::SharedStateReset Advertisements::shared_state_([] {
    Advertisements::On_Show_Custom_Interstitial.clear();
    Advertisements::instance_.reset();
});

// Tries the cached pointer, then a search of the world, and only then creates the object, so an
// instance that already exists in the world is reused.
Advertisements& Advertisements::Instance(engine::World& world) {
    // The cache is shared between worlds, so a pointer that belongs to another world must not be
    // returned.
    if (Advertisements* a = instance_.get(); a && &a->world() == &world) return *a;
    if (auto* existing = world.find_object_of_type<Advertisements>(true)) {
        instance_ = existing;
        return *existing;
    }
    engine::GameObject& holder = world.create_object(kObjectName);
    // Keeps the holder across scene changes, and with it the adapters, which are components of the
    // same object.
    world.dont_destroy_on_load(holder);
    Advertisements& made = holder.add_component<Advertisements>();
    instance_ = &made;
    return made;
}

// Does its work once. A call that finds no settings leaves initialized_ false, so a later call
// tries again.
void Advertisements::Initialize() {
    if (initialized_) return;
    auto settings = world().resources().get<AdSettings>(kAdSettingsResource);
    if (!settings) {
        engine::log_error(std::string("Ads are not properly configured: the ad settings ") +
                          kAdSettingsResource + " (assets/" + kAdSettingsFile +
                          ") are missing or broken. See the README's game data");
        return;
    }
    adSettings = settings;
    bannerMediation = settings->bannerMediation;
    interstitialMediation = settings->interstitialMediation;
    rewardedMediation = settings->rewardedMediation;
    debug = settings->debugMode;
    canShowAdNetworkBanner = settings->canShowBanner;
    initialized_ = true;

    // The adapters must exist before the loop below can start them, and the lists made by
    // ApplySettings are copies of the entries created here.
    create_adapters(*settings);
    const UserConsent gdpr = GetConsent(pref::UserConsent);
    const UserConsent ccpa = GetConsent(pref::CcpaConsent);
    DebugLog(std::string("User GDPR consent is set to: ") + to_string(gdpr));
    DebugLog(std::string("User CCPA consent is set to: ") + to_string(ccpa));
    // Every created adapter is started, even one whose order or weight is 0, because an external
    // file may bring it into mediation later.
    for (const Advertiser& a : allAdvertisers) {
        if (ICustomAds* ads = a.script()) ads->InitializeAds(gdpr, ccpa, a.platformSettings);
    }
    ApplySettings();
    // Comes last because the answer arrives frames later; until then the lists built from the
    // asset are in use.
    load_external_file();
}

// Walks the enumeration and not the file, so creation order runs from Admob (0) to IronSource (9)
// however the file is sorted. That order settles ties in mediation_list, and each network gets at
// most one entry.
void Advertisements::create_adapters(const AdSettings& settings) {
    for (int i = 0; i < kSupportedAdvertiserCount; ++i) {
        const auto advertiser = static_cast<SupportedAdvertisers>(i);
        const AdvertiserSettings* sdk = settings.advertiser_settings(advertiser);
        if (!sdk || !sdk->useSDK) continue;
        const MediationSettings* mediation = settings.GetAdvertiserSettings(advertiser);
        // Without a mediation entry there are no order or weight numbers to sort the network by.
        if (!mediation) {
            engine::log_error(std::string("ad settings: ") + to_string(advertiser) +
                              " is switched on but has no mediationSettings entry; it is left out");
            continue;
        }
        engine::Component* adapter = add_adapter(game_object(), advertiser);
        if (!adapter) {
            engine::log_warning(std::string("ad settings: this build has no adapter for ") +
                                to_string(advertiser));
            continue;
        }
        // The entry holds its own copy of the mediation numbers, which UpdateSettings may
        // overwrite without touching the shared settings.
        allAdvertisers.push_back(
            {adapter, mediation->advertiser, *mediation, settings.GetPlaftormSettings(advertiser)});
    }
}

// Replaces all three lists, so pointers obtained earlier from choose_by_order or choose_by_weight
// on them must not be used afterwards.
void Advertisements::ApplySettings() {
    DebugLog(std::string("Banner mediation type: ") + to_string(bannerMediation));
    DebugLog(std::string("Interstitial mediation type: ") + to_string(interstitialMediation));
    DebugLog(std::string("Rewarded mediation type: ") + to_string(rewardedMediation));
    bannerAdvertisers = mediation_list(allAdvertisers, SupportedAdTypes::Banner, bannerMediation);
    interstitialAdvertisers =
        mediation_list(allAdvertisers, SupportedAdTypes::Interstitial, interstitialMediation);
    rewardedAdvertisers =
        mediation_list(allAdvertisers, SupportedAdTypes::Rewarded, rewardedMediation);
}

// Changes only networks that already have an adapter; an entry for another one is ignored, so the
// file cannot switch a network on. Networks the file does not mention keep their numbers, and of
// two entries for the same network the later one wins.
void Advertisements::UpdateSettings(const AdOrder& adOrder) {
    bannerMediation = adOrder.bannerMediation;
    interstitialMediation = adOrder.interstitialMediation;
    rewardedMediation = adOrder.rewardedMediation;
    for (const MediationSettings& entry : adOrder.advertisers) {
        for (Advertiser& a : allAdvertisers) {
            if (a.advertiser == entry.advertiser) a.mediationSettings = entry;
        }
    }
    DebugLog("File Config Loaded");
    // Needed because the lists hold copies: without it the new numbers would sit in allAdvertisers
    // and change no choice.
    ApplySettings();
}

// A prefix test only: "https" passes through "http", while the default text "Paste your
// external..." does not. The match is case-sensitive.
bool is_external_settings_address(std::string_view url) {
    return url.starts_with("http") || url.starts_with("file");
}

void Advertisements::load_external_file() {
    const std::string url = adSettings ? adSettings->externalFileUrl : std::string();
    if (url.empty() || !is_external_settings_address(url)) return;
    // The facade and the address are passed as parameters, not captured. Parameters are kept in
    // the coroutine's frame, while captures would die with the temporary lambda at the end of this
    // statement, before the sequence resumes.
    start_sequence(
        [](Advertisements& self, std::string address) -> engine::Sequence {
            self.DebugLog("URL: " + address);
            auto fetch = fetch_external_settings(self.world(), address, &self);
            // Yields before the first test, so the result is handled a frame later at the
            // earliest, even if the fetch is already done.
            do {
                co_await engine::next_frame();
            } while (!fetch->done);
            // After a failed download or a malformed file, the mediation from the asset stays in
            // force.
            if (!fetch->ok) {
                self.DebugLog("Could not download config file " + fetch->error);
                co_return;
            }
            std::string error;
            auto order = parse_ad_order(fetch->text, address, &error);
            if (!order) {
                // The detailed reason is logged only in debug mode, while the short message goes
                // to ScreenWriter either way.
                if (self.debug) engine::log_warning("File was not in correct format: " + error);
                ScreenWriter::Write(self.world(), "File was not in correct format");
                co_return;
            }
            self.DebugLog(std::string("Interstitial mediation type: ") +
                          to_string(order->interstitialMediation));
            self.UpdateSettings(*order);
        }(*this, url),
        "external_settings");
}

// Stores the choice first, because UpdateUserConsent reads it back from the preferences. Before
// initialization storing is enough: Initialize reads both values and passes them to InitializeAds.
void Advertisements::write_consent(std::string_view key, bool accept) {
    engine::PreferencesStore::of(world()).set_int(
        key, static_cast<int>(accept ? UserConsent::Accept : UserConsent::Deny));
    if (initialized_) UpdateUserConsent();
}

void Advertisements::SetUserConsent(bool accept) {
    write_consent(pref::UserConsent, accept);
}

void Advertisements::SetCCPAConsent(bool accept) {
    write_consent(pref::CcpaConsent, accept);
}

// One stored answer is enough: a player who answered only the CCPA question counts as having been
// asked.
bool Advertisements::UserConsentWasSet() const {
    const auto& prefs = engine::PreferencesStore::of(world());
    return prefs.has_key(pref::UserConsent) || prefs.has_key(pref::CcpaConsent);
}

// Unset is returned outright only when neither answer is stored. Once one exists, the other key is
// read as well, and consent_from_stored interprets whatever get_int gives for it.
UserConsent Advertisements::GetConsent(std::string_view fileName) const {
    if (!UserConsentWasSet()) return UserConsent::Unset;
    return consent_from_stored(engine::PreferencesStore::of(world()).get_int(fileName));
}

// Sends both values to every adapter even when only one has changed, since UpdateConsent takes
// them as a pair.
void Advertisements::UpdateUserConsent() {
    const UserConsent gdpr = GetConsent(pref::UserConsent);
    const UserConsent ccpa = GetConsent(pref::CcpaConsent);
    for (const Advertiser& a : allAdvertisers) {
        if (ICustomAds* adapter = a.script()) adapter->UpdateConsent(gdpr, ccpa);
    }
}

// A world without the platform service counts as offline.
bool Advertisements::is_internet_avail() const {
    const auto* phone = world().service<engine::PlatformServices>();
    return phone && phone->internet_reachable();
}

// With debug off nothing is logged or written. Initialize sets the flag before its first call
// here, so the consent and mediation messages follow the settings.
void Advertisements::DebugLog(std::string_view message) const {
    if (!debug) return;
    engine::log_info(message);
    ScreenWriter::Write(world(), message);
}

}  // namespace kravok
