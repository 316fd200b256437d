#pragma once
// The numbers of the three fighter templates (assets/fighters.json): look,
// hit points, movement (kPlayerMovementFields), combat (kPlayerCombatFields)
// and the attack records of each (punch and kick chains, jump kick, ground
// punch and kick). What is built from them lives in fighter_templates.cpp.
//
// The file is the only home of these numbers; the program carries the
// shipped copy as its fallback (see platform/core/tunables.h).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/fighter/player_combat_tuning.h"
#include "combat/fighter/player_movement_tuning.h"
#include "combat/units/damage_object.h"
#include "platform/core/math/color.h"
#include "platform/core/tunables.h"

namespace engine {
class World;
}

namespace content {

// The selection screens number fighters 1 to 3; the file has one entry each.
inline constexpr int kFighterCount = 3;
inline constexpr const char* kFightersFile = "fighters.json";

struct FighterTuning {
    std::string name;  // the template's name
    engine::Color color;
    float scale = 0;
    int MaxHp = 0;
    kravok::PlayerMovementTuning movement;
    kravok::PlayerCombatTuning combat;
    // Not in the file: the throws the bought clip-size levels add to each
    // thrown weapon picked up (PlayerCombat::extraThrows, see fighter_upgrades.h).
    int extraThrows = 0;
    // Records as the file gives them; each fighter instance gets copies,
    // since the fighter writes itself into the record it hits with.
    std::vector<kravok::DamageObject> PunchCombo;
    std::vector<kravok::DamageObject> KickCombo;
    kravok::DamageObject JumpKickData;
    kravok::DamageObject GroundPunchData;
    kravok::DamageObject GroundKickData;
};

// Besides "name", the entry's key.
inline constexpr engine::Field<FighterTuning> kFighterFields[] = {
    {"color", &FighterTuning::color},
    {"scale", &FighterTuning::scale, 0.5, 2},
    {"MaxHp", &FighterTuning::MaxHp, 1, 10000},
};

using Fighters = std::vector<FighterTuning>;

// Parses the file's text: a list "fighters" of exactly three entries,
// fighter numbers 1, 2 and 3 in order, each with every field of the tables
// above, or (with `built_in`) only those that differ from the built-in
// fighter of that number. nullopt with a message naming `source`, the field
// and what was expected when it is malformed, a key is misspelt, an attack
// record is bad or a new fighter's number is out of range. A fighter's own
// number out of range or of the wrong kind over a built-in fighter is
// logged (file, field, range) and keeps the built-in value.
std::optional<Fighters> parse_fighter_tuning(std::string_view text, const std::string& source,
                                             const Fighters* built_in, std::string* error);

// The shipped file's fighters, as the program carries them.
Fighters builtin_fighter_tuning();

// The tuning from the asset folder, read once per world; a missing or
// broken file is logged and the built-in fighters are used instead.
std::shared_ptr<const Fighters> load_fighter_tuning(engine::World& world);

}  // namespace content
