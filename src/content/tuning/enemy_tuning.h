#pragma once
// The numbers of the enemy templates (assets/enemies.json): colour, size,
// the fields of EnemyActions (kEnemyActionsFields) and the attack list of
// each. What is built from them lives in enemy_templates.cpp.
//
// The file is the only home of these numbers; the program carries the
// shipped copy as its fallback (see platform/core/tunables.h).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/enemies/enemy_actions_tuning.h"
#include "combat/units/damage_object.h"
#include "platform/core/math/color.h"
#include "platform/core/tunables.h"

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kEnemiesFile = "enemies.json";

struct EnemyTuning {
    std::string name;  // the template's name
    engine::Color color;
    float scale = 0;
    // How the type stands out (see StickmanLook); a file may leave them
    // out, for an enemy of the plain build with no detail.
    float bulk = 1;
    std::string detail = "none";  // none, gloves, headband or belt
    engine::Color accent = engine::Color(0.9f, 0.9f, 0.85f);
    kravok::EnemyActionsTuning actions;
    // Records as the file gives them; each enemy gets its own copies, since
    // an attacker writes itself into the record it hits with.
    std::vector<kravok::DamageObject> attacks;
};

// Besides "name", the entry's key.
inline constexpr engine::Field<EnemyTuning> kEnemyFields[] = {
    {"color", &EnemyTuning::color},
    {"scale", &EnemyTuning::scale, 0.5, 2},
    {"bulk", &EnemyTuning::bulk, 0.6, 1.8, engine::kOptional},
    {"detail", &EnemyTuning::detail, engine::kOptional},
    {"accent", &EnemyTuning::accent, engine::kOptional},
};

using Enemies = std::vector<EnemyTuning>;

// Parses the file's text: a list "enemies" of named entries, each with
// every field of the tables above and its attacks, or (with `built_in`)
// only those that differ from the built-in enemy of that name. nullopt with
// a message naming `source`, the field and what was expected when it is
// malformed, a key is misspelt, an attack record is bad or a new enemy's
// number is out of range. An enemy's own number out of range or of the
// wrong kind over a built-in enemy is logged (file, field, range) and keeps
// the built-in value.
std::optional<Enemies> parse_enemy_tuning(std::string_view text, const std::string& source,
                                          const Enemies* built_in, std::string* error);

// The shipped file's enemies, as the program carries them.
Enemies builtin_enemy_tuning();

// The tuning from the asset folder, read once per world; a missing or
// broken file is logged and the built-in enemies are used instead.
std::shared_ptr<const Enemies> load_enemy_tuning(engine::World& world);

}  // namespace content
