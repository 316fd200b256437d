/*
 * Reads and checks single fields of a data file for the templates in the header. Each read_field()
 * overload fetches the node by kind, tests the value and writes `out` only when it passed;
 * otherwise it returns the text of the problem and leaves `out` alone. The caller decides whether
 * that text refuses the file or goes to mend_field(). The rest checks ranges of values already
 * read, refuses unknown keys and looks up the compiled-in files.
 */
#include "platform/core/tunables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/log.h"

namespace engine {

namespace {

// Writes a bound the short way for error messages: 20 gives "20" and 0.5 gives "0.5". Six
// significant digits at most, so the text fits the buffer easily.
std::string tunable_number_text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// The present field's node when it has the kind, else the problem.
const Data* tunable_node(const DataReader& r, std::string_view name, Data::Kind kind,
                         std::optional<std::string>& problem) {
    const Data* d = r.node().find(name);
    if (d && d->kind() == kind) return d;
    // An absent field is reported as if a null had been found, so `d` is not dereferenced here
    // when it is null.
    problem = std::string("expected ") + kind_name(kind) + ", found " +
              kind_name(d ? d->kind() : Data::Kind::Null);
    return nullptr;
}

}  // namespace

namespace detail {

std::optional<std::string> read_field(DataReader& r, std::string_view name, float& out, double lo,
                                      double hi) {
    std::optional<std::string> problem;
    const Data* d = tunable_node(r, name, Data::Kind::Number, problem);
    if (!d) return problem;
    const double v = d->as_number();
    // Both ends belong to the range, and the test is made on the double, before narrowing to float
    // can round it.
    if (!(std::isfinite(v) && v >= lo && v <= hi))
        return "expected a number from " + tunable_number_text(lo) + " to " +
               tunable_number_text(hi);
    out = static_cast<float>(v);
    return std::nullopt;
}

std::optional<std::string> read_field(DataReader& r, std::string_view name, int& out, double lo,
                                      double hi) {
    std::optional<std::string> problem;
    const Data* d = tunable_node(r, name, Data::Kind::Number, problem);
    if (!d) return problem;
    const double v = d->as_number();
    // 3 and 3.0 pass, 3.5 does not. The range test must come before the cast: converting a double
    // that does not fit an int is undefined, and the table's bounds are ints.
    if (!(std::isfinite(v) && v == std::floor(v) && v >= lo && v <= hi))
        return "expected a whole number from " + tunable_number_text(lo) + " to " +
               tunable_number_text(hi);
    out = static_cast<int>(v);
    return std::nullopt;
}

// The unnamed parameters are the range. The overload takes them so that the std::visit call in
// read_fields() can pass the same arguments for every member type.
std::optional<std::string> read_field(DataReader& r, std::string_view name, bool& out, double,
                                      double) {
    std::optional<std::string> problem;
    const Data* d = tunable_node(r, name, Data::Kind::Bool, problem);
    if (!d) return problem;
    out = d->as_bool();
    return std::nullopt;
}

std::optional<std::string> read_field(DataReader& r, std::string_view name, std::string& out,
                                      double, double) {
    std::optional<std::string> problem;
    const Data* d = tunable_node(r, name, Data::Kind::String, problem);
    if (!d) return problem;
    out = d->as_string();
    return std::nullopt;
}

std::optional<std::string> read_field(DataReader& r, std::string_view name, Color& out, double,
                                      double) {
    std::optional<std::string> problem;
    const Data* d = tunable_node(r, name, Data::Kind::Array, problem);
    const auto channel = [](const Data& c) {
        return c.kind() == Data::Kind::Number && std::isfinite(c.as_number()) &&
               c.as_number() >= 0 && c.as_number() <= 1;
    };
    // The null test comes first, as items() needs an array. One message covers a wrong kind, a
    // wrong count and a channel out of range, so the text from tunable_node() is not used.
    if (!d || d->items().size() != 3 || !std::all_of(d->items().begin(), d->items().end(), channel))
        return std::string("expected three numbers from 0 to 1 (red, green, blue)");
    out = Color(static_cast<float>(d->items()[0].as_number()),
                static_cast<float>(d->items()[1].as_number()),
                static_cast<float>(d->items()[2].as_number()));
    return std::nullopt;
}

// Compared as floats: a value read at a range's end rounds to the end's float.
bool in_range(float v, double lo, double hi) {
    // With an upper end of 0.1 the stored float is about 0.1000000015, which would fail against
    // the double 0.1 but equals the end once that is narrowed too.
    return std::isfinite(v) && v >= static_cast<float>(lo) && v <= static_cast<float>(hi);
}
bool in_range(int v, double lo, double hi) {
    // Needs no narrowing: a double holds a 32-bit int exactly.
    return v >= lo && v <= hi;
}
bool in_range(const Color& c, double lo, double hi) {
    return in_range(c.r, lo, hi) && in_range(c.g, lo, hi) && in_range(c.b, lo, hi);
}

// Only logs. The built-in value is still in place because read_field() did not touch it.
void mend_field(const DataReader& r, std::string_view name, std::string_view problem) {
    log_error(r.where(name) + ": " + std::string(problem) + "; the built-in value is used");
}

std::optional<std::string> asset_text(World& world, std::string_view file) {
    return world.resources().read_text(file);
}

void log_fallback(std::string_view message) {
    log_error(message);
}

}  // namespace detail

void refuse_unknown_fields(DataReader& r, const std::vector<std::string_view>& known) {
    if (r.node().kind() != Data::Kind::Object) return;
    for (const auto& [key, value] : r.node().members()) {
        // Stops at the first failure, whether from an earlier read or from the key just refused,
        // so one misspelt key is reported at a time.
        if (!r.ok()) return;
        if (std::find(known.begin(), known.end(), key) == known.end())
            r.fail(key, "not a field of this file (misspelt?)");
    }
}

// The name must match in full, folder included, as in "levels/01.json". The result is a view of
// the compiled-in text, not a copy.
std::optional<std::string_view> builtin_data(std::string_view name) {
    for (const BuiltinDataFile& f : builtin_data_files())
        if (f.name == name) return f.text;
    return std::nullopt;
}

}  // namespace engine
