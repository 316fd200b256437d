#pragma once
// Advertiser: one created network adapter with the mediation numbers and
// platform ids it was created with.

#include <vector>

#include "ads/ad_settings.h"
#include "ads/custom_ads.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace kravok {

struct Advertiser {
    engine::Ref<engine::Component> advertiserScript;  // implements ICustomAds
    SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
    MediationSettings mediationSettings;
    std::vector<PlatformSettings> platformSettings;

    // The adapter, or nullptr once its component is gone.
    ICustomAds* script() const { return dynamic_cast<ICustomAds*>(advertiserScript.get()); }
    const char* name() const { return to_string(advertiser); }
};

}  // namespace kravok
