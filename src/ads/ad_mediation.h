#pragma once
// Mediation: which adapters serve an ad type, in which order, and which one
// a request goes to. By order, the first adapter (lowest order number) that
// has an ad; by weight, a random draw among the adapters that have one,
// each as likely as its weight.

#include <functional>
#include <string>
#include <vector>

#include "ads/advertiser.h"

namespace kravok {

// The adapters of `all` that take part for `type`: under order mediation
// those whose order is not 0, sorted by order ascending; under percent
// mediation those whose weight is not 0, by weight descending. Equal keys
// keep the creation order.
std::vector<Advertiser> mediation_list(const std::vector<Advertiser>& all, SupportedAdTypes type,
                                       SupportedMediation kind);

// Whether the adapter has an ad of `type` now: a loaded video or
// interstitial, or a banner it has not used since the last reset.
bool has_ad(const Advertiser& advertiser, SupportedAdTypes type);

// The first adapter of the list that has an ad; nullptr when none has.
const Advertiser* choose_by_order(const std::vector<Advertiser>& list, SupportedAdTypes type);

// Keeps the adapters that have an ad with the running sums of their
// weights, draws r = draw(total) with 0 <= r < total and takes the first
// kept adapter whose running sum exceeds r. nullptr when none is kept or
// the weights add up to 0. `note` hears each kept adapter and the choice.
const Advertiser* choose_by_weight(const std::vector<Advertiser>& list, SupportedAdTypes type,
                                   const std::function<int(int total)>& draw,
                                   const std::function<void(const std::string&)>& note);

}  // namespace kravok
