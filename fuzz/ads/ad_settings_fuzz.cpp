// Any bytes, read as the ad settings asset and as the external mediation
// file, either give records within their ranges or are refused with a
// message naming the file. The first byte picks the reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ads/ad_settings_file.h"

namespace {

// A weight runs from 0 to the limit, while an order may also be negative, down to minus the limit.
bool sane(const kravok::AdTypeSettings& s) {
    const int most = kravok::kMaxMediationNumber;
    return s.Weight() >= 0 && s.Weight() <= most && s.Order() >= -most && s.Order() <= most;
}

// The range test comes first because && stops there, so to_string is given only an advertiser that
// is in range. Each settings block must also carry the ad type of the slot it sits in.
bool sane(const kravok::MediationSettings& m) {
    const int a = static_cast<int>(m.advertiser);
    return a >= 0 && a < kravok::kSupportedAdvertiserCount &&
           m.advertiserName == kravok::to_string(m.advertiser) && sane(m.bannerSettings) &&
           sane(m.interstitialSettings) && sane(m.rewardedSettings) &&
           m.bannerSettings.adType == kravok::SupportedAdTypes::Banner &&
           m.interstitialSettings.adType == kravok::SupportedAdTypes::Interstitial &&
           m.rewardedSettings.adType == kravok::SupportedAdTypes::Rewarded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Without this, bytes[0] would read past the input and size - 1 would wrap round to a huge
    // length.
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    std::string error;
    // Only the lowest bit counts: 0x61 is odd and picks the mediation order, 0x62 the settings
    // asset.
    if (bytes[0] & 1) {
        auto order = kravok::parse_ad_order(text, "order.json", &error);
        if (!order) {
            // rfind from position 0 matches only at the start, so an empty message aborts as well.
            if (error.rfind("order.json", 0) != 0) std::abort();
            return 0;
        }
        for (const auto& m : order->advertisers) {
            if (!sane(m)) std::abort();
        }
        return 0;
    }
    auto settings = kravok::parse_ad_settings(text, "AdSettingsData.json", &error);
    if (!settings) {
        if (error.rfind("AdSettingsData.json", 0) != 0) std::abort();
        return 0;
    }
    for (const auto& m : settings->mediationSettings) {
        if (!sane(m)) std::abort();
    }
    // These records are held only to a known advertiser number.
    for (const auto& a : settings->advertiserSettings) {
        const int n = static_cast<int>(a.advertiser);
        if (n < 0 || n >= kravok::kSupportedAdvertiserCount) std::abort();
    }
    return 0;
}
