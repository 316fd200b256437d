#pragma once
// The player's answer to a privacy question, as the store keeps it.

namespace kravok {

enum class UserConsent { Unset = 0, Accept = 1, Deny = 2 };

const char* to_string(UserConsent consent);

// A stored number as a consent; anything but 1 or 2 (a value some other
// program wrote) counts as no answer, never as an accept.
UserConsent consent_from_stored(int value);

}  // namespace kravok
