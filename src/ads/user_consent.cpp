/*
 * Turns consent values into names for display and stored numbers back into consent values.
 */
#include "ads/user_consent.h"

namespace kravok {

const char* to_string(UserConsent consent) {
    switch (consent) {
        case UserConsent::Unset:
            return "Unset";
        case UserConsent::Accept:
            return "Accept";
        case UserConsent::Deny:
            return "Deny";
    }
    // Reached only by a value outside the enumerators, which a cast can produce; it reads as no
    // answer.
    return "Unset";
}

UserConsent consent_from_stored(int value) {
    switch (value) {
        case 1:
            return UserConsent::Accept;
        case 2:
            return UserConsent::Deny;
        default:
            return UserConsent::Unset;
    }
}

}  // namespace kravok
