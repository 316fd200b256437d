#include "ads/advertisements.h"

#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace kravok {

Advertisements& Advertisements::Instance(engine::World& world) {
    if (Advertisements* a = instance_.get(); a && &a->world() == &world) return *a;
    if (auto* existing = world.find_object_of_type<Advertisements>(true)) {
        instance_ = existing;
        return *existing;
    }
    engine::GameObject& holder = world.create_object(kObjectName);
    world.dont_destroy_on_load(holder);
    Advertisements& made = holder.add_component<Advertisements>();
    instance_ = &made;
    return made;
}

void Advertisements::Initialize() {
    if (initialized_) return;
    auto settings = world().resources().get<AdSettings>(kAdSettingsResource);
    if (!settings) {
        engine::log_error(
            "Tallo Ads Plugin is not properly configured. Go to Window->Tallo->Ads to set up the "
            "plugin. See the documentation");
        return;
    }
    adSettings = settings;
    bannerMediation = settings->bannerMediation;
    interstitialMediation = settings->interstitialMediation;
    rewardedMediation = settings->rewardedMediation;
    debug = settings->debugMode;
    canShowAdNetworkBanner = settings->canShowBanner;
    initialized_ = true;
    if (debug) {
        engine::log_info(std::string("User GDPR consent is set to: ") +
                         to_string(GetConsent(pref::UserConsent)));
        engine::log_info(std::string("User CCPA consent is set to: ") +
                         to_string(GetConsent(pref::CcpaConsent)));
    }
}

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

bool Advertisements::UserConsentWasSet() const {
    const auto& prefs = engine::PreferencesStore::of(world());
    return prefs.has_key(pref::UserConsent) || prefs.has_key(pref::CcpaConsent);
}

UserConsent Advertisements::GetConsent(std::string_view fileName) const {
    if (!UserConsentWasSet()) return UserConsent::Unset;
    return consent_from_stored(engine::PreferencesStore::of(world()).get_int(fileName));
}

void Advertisements::UpdateUserConsent() {
    const UserConsent gdpr = GetConsent(pref::UserConsent);
    const UserConsent ccpa = GetConsent(pref::CcpaConsent);
    for (const Advertiser& a : allAdvertisers) {
        if (auto* adapter = dynamic_cast<ICustomAds*>(a.advertiserScript.get())) {
            adapter->UpdateConsent(gdpr, ccpa);
        }
    }
}

}  // namespace kravok
