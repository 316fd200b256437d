/*
 * Reads one attack record through the shared field table, then checks its trigger against the
 * names the caller allows.
 */
#include "content/tuning/tuning_data.h"

#include <algorithm>
#include <string>

#include "platform/core/tunables.h"

namespace content {

kravok::DamageObject read_attack_record(engine::DataReader r,
                                        std::span<const std::string_view> triggers,
                                        bool trigger_optional) {
    kravok::DamageObject d;
    engine::read_fields(r, kravok::kDamageObjectFields, d);
    engine::refuse_unknown_fields(
        r, engine::known_fields<kravok::DamageObject>({}, kravok::kDamageObjectFields));
    const bool known = std::find(triggers.begin(), triggers.end(), d.animTrigger) != triggers.end();
    // An empty trigger passes only with trigger_optional; a misspelt one is refused either way.
    // The message lists the allowed names, joined by commas.
    if (r.ok() && !known && !(trigger_optional && d.animTrigger.empty())) {
        std::string names;
        for (std::string_view t : triggers) names += (names.empty() ? "" : ", ") + std::string(t);
        r.fail("animTrigger", "expected one of the attack triggers " + names);
    }
    return d;
}

}  // namespace content
