/*
 * Builds the per-type advertiser lists and picks the advertiser that serves a request.
 * mediation_list filters and sorts copies of the entries, and the two choose functions walk such a
 * list, asking has_ad about each candidate at that moment. The pointers they return point into the
 * list passed in, so they are good only until that list is rebuilt or destroyed.
 */
#include "ads/ad_mediation.h"

#include <algorithm>

namespace kravok {

std::vector<Advertiser> mediation_list(const std::vector<Advertiser>& all, SupportedAdTypes type,
                                       SupportedMediation kind) {
    const bool by_order = kind == SupportedMediation::OrderMediation;
    auto key = [&](const Advertiser& a) {
        const AdTypeSettings& s = a.mediationSettings.settings_for(type);
        return by_order ? s.Order() : s.Weight();
    };
    std::vector<Advertiser> list;
    for (const Advertiser& a : all) {
        // Zero means "does not take part", while a negative order does take part and sorts first.
        // Orders 2, 0, 1 give a list with 1, then 2.
        if (key(a) != 0) list.push_back(a);
    }
    std::stable_sort(list.begin(), list.end(), [&](const Advertiser& a, const Advertiser& b) {
        return by_order ? key(a) < key(b) : key(a) > key(b);
    });
    return list;
}

bool has_ad(const Advertiser& advertiser, SupportedAdTypes type) {
    ICustomAds* ads = advertiser.script();
    // An entry without a usable adapter counts as having no ad, so the choosers pass over it.
    if (!ads) return false;
    switch (type) {
        case SupportedAdTypes::Rewarded:
            return ads->IsRewardVideoAvailable();
        case SupportedAdTypes::Interstitial:
            return ads->IsInterstitialAvailable();
        case SupportedAdTypes::Banner:
            return ads->IsBannerAvailable() && !ads->BannerAlreadyUsed();
        case SupportedAdTypes::None:
            break;
    }
    return false;
}

const Advertiser* choose_by_order(const std::vector<Advertiser>& list, SupportedAdTypes type) {
    for (const Advertiser& a : list) {
        if (has_ad(a, type)) return &a;
    }
    return nullptr;
}

const Advertiser* choose_by_weight(const std::vector<Advertiser>& list, SupportedAdTypes type,
                                   const std::function<int(int total)>& draw,
                                   const std::function<void(const std::string&)>& note) {
    std::vector<std::pair<const Advertiser*, int>> kept;
    int total = 0;
    for (const Advertiser& a : list) {
        if (!has_ad(a, type)) continue;
        // Only adapters with an ad add to the total, so the chance of an unready network is shared
        // among the ready ones by weight.
        total += a.mediationSettings.settings_for(type).Weight();
        kept.emplace_back(&a, total);
        note(std::string(a.name()) + " weight " + std::to_string(total));
    }
    // With a total of 0 no r could satisfy 0 <= r < total, so draw is not called.
    if (kept.empty() || total <= 0) return nullptr;
    const int r = draw(total);
    for (const auto& [advertiser, running_sum] : kept) {
        // The comparison must be strict. Weights 50, 30, 20 give sums 50, 80, 100: r = 49 takes
        // the first, r = 50 the second and r = 80 the third, so each gets exactly as many values
        // of r as its weight.
        if (running_sum > r) {
            note(std::string("SHOW AD FROM: ") + advertiser->name() + " weight " +
                 std::to_string(r));
            return advertiser;
        }
    }
    return nullptr;
}

}  // namespace kravok
