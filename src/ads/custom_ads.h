#pragma once
// ICustomAds: what the ad facade asks of the adapter of one ad network.
// So far the facade only hands consent on; showing ads arrives with the
// networks' adapters.

#include "ads/user_consent.h"

namespace kravok {

class ICustomAds {
  public:
    virtual ~ICustomAds() = default;
    // Pass changed consent to the network.
    virtual void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) = 0;
};

}  // namespace kravok
