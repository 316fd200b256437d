// The enemy numbers file: any bytes give either enemies whose every number
// lies in its table range and whose detail is a known one, or an error
// message, never a crash. Each input is read alone and over the built-in
// enemies.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/tuning/enemy_tuning.h"
#include "content/units/stickman_rig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const content::Enemies built_in = content::builtin_enemy_tuning();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const content::Enemies* base :
         {static_cast<const content::Enemies*>(nullptr), &built_in}) {
        std::string error;
        auto parsed = content::parse_enemy_tuning(text, "enemies.json", base, &error);
        if (!parsed) {
            if (error.empty()) std::abort();
            continue;
        }
        for (const content::EnemyTuning& t : *parsed) {
            if (t.name.empty() || t.attacks.empty()) std::abort();
            if (!content::stickman_detail_from_name(t.detail)) std::abort();
            if (!engine::within_ranges(content::kEnemyFields, t) ||
                !engine::within_ranges(kravok::kEnemyActionsFields, t.actions))
                std::abort();
            for (const kravok::DamageObject& a : t.attacks)
                if (!engine::within_ranges(kravok::kDamageObjectFields, a)) std::abort();
        }
    }
    return 0;
}
