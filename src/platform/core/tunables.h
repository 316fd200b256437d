#pragma once
// Tunables: every number a designer sets has one home, a data file under
// assets/, and reaches the game through one table.
//
// 1. A component's tunables are one plain struct, held by the component as
//    a base so that their names stay the component's own fields:
//
//        struct PlayerMovementTuning {
//            float walkSpeed = 0;
//            std::string jumpUpVoice;
//        };
//        class PlayerMovement : public engine::Component, public PlayerMovementTuning {...};
//
//    The struct carries no numbers of its own: a zero there only means "not
//    read yet". Records that are not components (an attack, a level, a
//    store price list) are such a struct themselves.
//
// 2. Beside the struct, one table of (name, member, range):
//
//        inline constexpr engine::Field<PlayerMovementTuning> kPlayerMovementFields[] = {
//            {"walkSpeed", &PlayerMovementTuning::walkSpeed, 0, 20},
//            {"jumpUpVoice", &PlayerMovementTuning::jumpUpVoice},
//            {"knockDown", &DamageObject::knockDown, engine::kOptional},
//        };
//
//    The name is the data file's key; numbers (float or int) have a closed
//    range; a Color is three numbers from 0 to 1. read_fields() reads and
//    checks an object of a data file through the table, fuzz targets assert
//    within_ranges() of whatever a reader accepted, and the tests check that
//    the shipped file gives every field. A field marked kOptional may be left out of
//    the file (it is then false, empty or 0: "none", never a hidden number).
//
// 3. The shipped data files (assets/*.json, assets/levels/*.json, assets/anim/*.json) are
//    compiled into the program by a build step (cmake/embed_data_files.cmake).
//    builtin_data() gives that copy, and it is the only built-in fallback: a
//    missing or broken file stands in for exactly the numbers that shipped.
//
// 4. A file format's reader is a Parser<T>: text -> T, refusing the text
//    with an error that names the file, the field and what was expected.
//    Given a `built_in` T it reads the asset file as an overlay: a field an
//    entry leaves out keeps the built-in entry's value. load_data_file()
//    puts the two together, once per world:
//
//        std::shared_ptr<const Fighters> f = engine::load_data_file<Fighters>(
//            world, "fighters.json", parse_fighters, "the built-in fighter numbers are used");
//
//    It parses the built-in copy, then the asset folder's file over it; when
//    that file is missing or refused it logs one line (the error, then
//    "; <fallback note>") and the built-in copy is used whole.
//
// What to do with a bad value is the reader's choice (FieldMode): refuse
// the file (Complete, Overlay), or log one line naming the file, the field
// and its range and keep the built-in value (Mend).

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/data.h"
#include "platform/core/math/color.h"
#include "platform/core/world.h"

namespace engine {

// ---------------------------------------------------------------- tables

struct OptionalField {};
inline constexpr OptionalField kOptional{};

template <class T>
struct Field {
    using Member = std::variant<float T::*, int T::*, bool T::*, std::string T::*, Color T::*>;

    std::string_view name;
    Member member;
    double lo = 0;
    double hi = 0;
    bool optional = false;

    constexpr Field(std::string_view n, float T::*m, double lo_, double hi_)
        : name(n), member(m), lo(lo_), hi(hi_) {}
    constexpr Field(std::string_view n, float T::*m, double lo_, double hi_, OptionalField)
        : name(n), member(m), lo(lo_), hi(hi_), optional(true) {}
    constexpr Field(std::string_view n, int T::*m, int lo_, int hi_)
        : name(n), member(m), lo(lo_), hi(hi_) {}
    constexpr Field(std::string_view n, int T::*m, int lo_, int hi_, OptionalField)
        : name(n), member(m), lo(lo_), hi(hi_), optional(true) {}
    constexpr Field(std::string_view n, bool T::*m) : name(n), member(m) {}
    constexpr Field(std::string_view n, bool T::*m, OptionalField)
        : name(n), member(m), optional(true) {}
    constexpr Field(std::string_view n, std::string T::*m) : name(n), member(m) {}
    constexpr Field(std::string_view n, std::string T::*m, OptionalField)
        : name(n), member(m), optional(true) {}
    constexpr Field(std::string_view n, Color T::*m) : name(n), member(m), lo(0), hi(1) {}
    constexpr Field(std::string_view n, Color T::*m, OptionalField)
        : name(n), member(m), lo(0), hi(1), optional(true) {}
};

template <class T>
using FieldTable = std::span<const Field<T>>;

// ---------------------------------------------------------------- reading

enum class FieldMode {
    // Every field that is not kOptional must be there; a bad value refuses
    // the file. For the shipped files and entries with nothing built in.
    Complete,
    // Absent fields keep `out`'s (the built-in) value; a bad value refuses
    // the file.
    Overlay,
    // Absent fields keep `out`'s value; a bad value logs one line naming the
    // file, the field and its range, and keeps `out`'s value as well.
    Mend,
};

// One field's value from the reader's object: the problem with it, or
// nullopt when it was read (or absent, as the mode allows).
namespace detail {
std::optional<std::string> read_field(DataReader& r, std::string_view name, float& out, double lo,
                                      double hi);
std::optional<std::string> read_field(DataReader& r, std::string_view name, int& out, double lo,
                                      double hi);
std::optional<std::string> read_field(DataReader& r, std::string_view name, bool& out, double,
                                      double);
std::optional<std::string> read_field(DataReader& r, std::string_view name, std::string& out,
                                      double, double);
std::optional<std::string> read_field(DataReader& r, std::string_view name, Color& out, double,
                                      double);
void mend_field(const DataReader& r, std::string_view name, std::string_view problem);
bool in_range(float v, double lo, double hi);
bool in_range(int v, double lo, double hi);
bool in_range(const Color& c, double lo, double hi);
inline bool in_range(bool, double, double) {
    return true;
}
inline bool in_range(const std::string&, double, double) {
    return true;
}
}  // namespace detail

// Reads every field of `table` from the reader's object into `out`.
template <class T>
void read_fields(DataReader& r, FieldTable<T> table, T& out, FieldMode mode = FieldMode::Complete) {
    for (const Field<T>& f : table) {
        if (!r.ok()) return;
        if (!r.has(f.name)) {
            if (mode == FieldMode::Complete && !f.optional) r.fail(f.name, "missing");
            continue;
        }
        std::optional<std::string> problem = std::visit(
            [&](auto member) { return detail::read_field(r, f.name, out.*member, f.lo, f.hi); },
            f.member);
        if (!problem) continue;
        if (mode == FieldMode::Mend) {
            detail::mend_field(r, f.name, *problem);
        } else {
            r.fail(f.name, *problem);
        }
    }
}
template <class T, std::size_t N>
void read_fields(DataReader& r, const Field<T> (&table)[N], T& out,
                 FieldMode mode = FieldMode::Complete) {
    read_fields(r, FieldTable<T>(table), out, mode);
}

// Whether every number of `value` lies in its table range: what a fuzz
// target asserts of anything a reader accepted.
template <class T>
bool within_ranges(FieldTable<T> table, const T& value) {
    for (const Field<T>& f : table) {
        const bool ok = std::visit(
            [&](auto member) { return detail::in_range(value.*member, f.lo, f.hi); }, f.member);
        if (!ok) return false;
    }
    return true;
}
template <class T, std::size_t N>
bool within_ranges(const Field<T> (&table)[N], const T& value) {
    return within_ranges(FieldTable<T>(table), value);
}

// Refuses the first key of the reader's object that is not in `known`: a
// misspelt key would otherwise never reach the game.
void refuse_unknown_fields(DataReader& r, const std::vector<std::string_view>& known);

// The keys of `tables` and the `others` a format reads by hand, for
// refuse_unknown_fields().
template <class... Ts>
std::vector<std::string_view> known_fields(std::initializer_list<std::string_view> others,
                                           FieldTable<Ts>... tables) {
    std::vector<std::string_view> names(others);
    (..., [&] {
        for (const auto& f : tables) names.push_back(f.name);
    }());
    return names;
}

// ---------------------------------------------------------------- the shipped files

struct BuiltinDataFile {
    std::string_view name;  // relative to the asset folder, e.g. "levels/01.json"
    std::string_view text;
};
// Every shipped data file, as the build compiled it in.
std::span<const BuiltinDataFile> builtin_data_files();
// The compiled-in copy of the data file `name`; nullopt when none shipped.
std::optional<std::string_view> builtin_data(std::string_view name);

// ---------------------------------------------------------------- loading

// A data file's reader: the file's T, or nullopt with the error in *error.
// With `built_in`, entries the built-in copy also has are read as overlays
// on it (FieldMode::Overlay).
template <class T>
using Parser = std::function<std::optional<T>(std::string_view text, const std::string& source,
                                              const T* built_in, std::string* error)>;

namespace detail {
// The file's text from the world's asset folder; nullopt when unreadable.
std::optional<std::string> asset_text(World& world, std::string_view file);
void log_fallback(std::string_view message);
}  // namespace detail

// The built-in copy of `file`, parsed; T{} (logged) when the build shipped
// none or a broken one, which the tests rule out.
template <class T>
T parse_builtin(std::string_view file, const Parser<T>& parse) {
    const std::string source = std::string(file) + " (built in)";
    std::string error;
    if (std::optional<std::string_view> text = builtin_data(file)) {
        if (std::optional<T> parsed = parse(*text, source, nullptr, &error)) return *parsed;
        detail::log_fallback(error);
    } else {
        detail::log_fallback(source + ": not compiled in");
    }
    return T{};
}

// The file's T for this world, made on first use: the asset folder's file
// read over the built-in copy, or the built-in copy alone (logged once,
// "<error>; <fallback_note>") when the file is missing or refused.
template <class T>
std::shared_ptr<const T> load_data_file(World& world, std::string_view file, Parser<T> parse,
                                        std::string fallback_note) {
    Resources& resources = world.resources();
    if (!resources.has_asset(file)) {
        resources.add_asset<T>(
            std::string(file), [&world, name = std::string(file), parse = std::move(parse),
                                note = std::move(fallback_note)]() {
                T built_in = parse_builtin<T>(name, parse);
                std::string error;
                if (std::optional<std::string> text = detail::asset_text(world, name)) {
                    if (std::optional<T> parsed = parse(*text, name, &built_in, &error))
                        return std::make_shared<const T>(std::move(*parsed));
                    detail::log_fallback(error + "; " + note);
                } else {
                    detail::log_fallback(name + " could not be read; " + note);
                }
                return std::make_shared<const T>(std::move(built_in));
            });
    }
    return resources.get<T>(file);
}

}  // namespace engine
