#pragma once
// What the designers' numbers files (fighters, enemies) have in common:
// attack records, colours, and reading a file once per world with the
// built-in numbers to fall back on.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "combat/units/damage_object.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/core/math/color.h"
#include "platform/core/world.h"

namespace content {

// One attack record. `triggers` are the attack triggers the unit's animator
// has; with `trigger_optional` an empty trigger is allowed (the attack is
// then never started).
kravok::DamageObject read_attack_record(engine::DataReader r,
                                        std::span<const std::string_view> triggers,
                                        bool trigger_optional = false);

// A built-in attack record: what it plays, what it does, where it strikes.
kravok::DamageObject attack_record(const char* trigger, int damage, float duration, const char* sfx,
                                   float size, float reach, float height);

// An optional number within [lo, hi]; `value` stays when the field is absent.
inline void read_range(engine::DataReader& r, std::string_view field, double lo, double hi,
                       float& value) {
    value = static_cast<float>(r.number_in(field, lo, hi, value));
}
inline void read_range(engine::DataReader& r, std::string_view field, int lo, int hi, int& value) {
    value = r.integer_in(field, lo, hi, value);
}

// An optional colour: three numbers from 0 to 1 (red, green, blue). `value`
// stays when the field is absent.
void read_color(engine::DataReader& r, std::string_view field, engine::Color& value);

// The entries of the list `field`, each read by `read` and each with a
// name of its own (T has a `name`). Stops at the first error.
template <class T, class Read>
std::vector<T> read_named_entries(engine::DataReader& root, std::string_view field, Read read) {
    std::vector<T> out;
    for (engine::DataReader entry : root.array(field)) {
        T t = read(entry);
        if (!root.ok()) break;
        for (const T& earlier : out) {
            if (earlier.name == t.name)
                entry.fail("name", "the name \"" + t.name + "\" is used twice");
        }
        if (!root.ok()) break;
        out.push_back(std::move(t));
    }
    return out;
}

// Parses a numbers file into T: the numbers, or nullopt with the error.
template <class T>
using TuningParser = std::function<std::optional<T>(std::string_view text,
                                                    const std::string& source, std::string* error)>;

// The world's copy of the numbers in the asset file `file`, read on first
// use. A missing or broken file is logged once, ending "; <fallback_note>",
// and `defaults` stand in.
template <class T>
std::shared_ptr<const T> load_tuning(engine::World& world, const char* file, TuningParser<T> parse,
                                     std::function<T()> defaults, std::string fallback_note) {
    engine::Resources& resources = world.resources();
    if (!resources.has_asset(file)) {
        resources.add_asset<T>(file, [&world, file, parse, defaults, fallback_note] {
            std::string error;
            if (auto text = world.resources().read_text(file)) {
                if (auto parsed = parse(*text, file, &error))
                    return std::make_shared<const T>(std::move(*parsed));
                engine::log_error(error + "; " + fallback_note);
            } else {
                engine::log_error(std::string(file) + " could not be read; " + fallback_note);
            }
            return std::make_shared<const T>(defaults());
        });
    }
    return resources.get<T>(file);
}

}  // namespace content
