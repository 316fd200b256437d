// The fighter numbers file: any bytes give either three fighters whose
// every number lies in its table range, or an error message, never a crash.
// Each input is read alone and over the built-in fighters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/tuning/fighter_tuning.h"

namespace {

void check_fighters(const content::Fighters& fighters) {
    if (fighters.size() != content::kFighterCount) std::abort();
    for (const content::FighterTuning& t : fighters) {
        if (t.name.empty() || t.PunchCombo.empty() || t.KickCombo.empty()) std::abort();
        if (!engine::within_ranges(content::kFighterFields, t) ||
            !engine::within_ranges(kravok::kPlayerMovementFields, t.movement) ||
            !engine::within_ranges(kravok::kPlayerCombatFields, t.combat))
            std::abort();
        for (const auto* chain : {&t.PunchCombo, &t.KickCombo})
            for (const kravok::DamageObject& a : *chain)
                if (!engine::within_ranges(kravok::kDamageObjectFields, a) || a.animTrigger.empty())
                    std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const content::Fighters built_in = content::builtin_fighter_tuning();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const content::Fighters* base :
         {static_cast<const content::Fighters*>(nullptr), &built_in}) {
        std::string error;
        auto parsed = content::parse_fighter_tuning(text, "fighters.json", base, &error);
        if (!parsed) {
            if (error.empty()) std::abort();
            continue;
        }
        check_fighters(*parsed);
    }
    return 0;
}
