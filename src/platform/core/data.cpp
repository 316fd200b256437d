/*
 * Turns JSON text into a tree of Data values and reads fields out of it with checks on kind and
 * range. Data::parse limits the nesting and then converts the tree; parse_data_file also insists
 * on an object at the top. Readers made for nested objects and list items share one error slot
 * with their parent, and the first failure stays in it. Reading goes on after a failure with
 * substitute values, so a caller can read everything and look at the error once.
 */
#include "platform/core/data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Recurses once per nesting level with no limit of its own; Data::parse bounds the depth before
// calling it.
Data convert(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::boolean:
            return Data::make_bool(j.get<bool>());
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            // All three JSON number kinds end up as a double, so whole numbers past 2^53 may be
            // rounded.
            return Data::make_number(j.get<double>());
        case nlohmann::json::value_t::string:
            return Data::make_string(j.get<std::string>());
        case nlohmann::json::value_t::array: {
            std::vector<Data> items;
            items.reserve(j.size());
            for (const auto& e : j) items.push_back(convert(e));
            return Data::make_array(std::move(items));
        }
        case nlohmann::json::value_t::object: {
            std::vector<std::pair<std::string, Data>> members;
            members.reserve(j.size());
            // nlohmann::json keeps object members sorted by key, so they arrive in that order and
            // not in the order of the text.
            for (auto it = j.begin(); it != j.end(); ++it)
                members.emplace_back(it.key(), convert(it.value()));
            return Data::make_object(std::move(members));
        }
        default:
            return Data::make_null();
    }
}

}  // namespace

const char* kind_name(Data::Kind kind) {
    switch (kind) {
        case Data::Kind::Null:
            return "null";
        case Data::Kind::Bool:
            return "a boolean";
        case Data::Kind::Number:
            return "a number";
        case Data::Kind::String:
            return "a string";
        case Data::Kind::Array:
            return "a list";
        case Data::Kind::Object:
            return "an object";
    }
    return "?";
}

std::optional<Data> Data::parse(std::string_view text, std::string* error) {
    // Deeply nested input would recurse in convert(); no data file of ours
    // nests more than a few levels.
    constexpr int kMaxDepth = 64;
    bool too_deep = false;
    // Returning false makes the parser drop the value but read on. As too_deep stays set, each
    // later event is refused as well.
    auto guard = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth > kMaxDepth) {
            too_deep = true;
        }
        return !too_deep;
    };
    nlohmann::json j;
    try {
        // Exceptions are on and comments are not skipped, so a comment in the text is a syntax
        // error and lands in the catch below.
        j = nlohmann::json::parse(text.begin(), text.end(), guard, true, false);
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = too_deep ? "nested more than 64 levels deep" : e.what();
        return std::nullopt;
    }
    // Refused values raise no exception, so the flag has to be tested before the tree is
    // converted.
    if (too_deep || j.is_discarded()) {
        if (error) *error = "nested more than 64 levels deep";
        return std::nullopt;
    }
    return convert(j);
}

// Puts the source in front of each error: the text [1] with the source "units" gives "units:
// expected an object at the top, found a list".
std::optional<Data> parse_data_file(std::string_view text, std::string_view source,
                                    std::string* error) {
    std::string parse_error;
    std::optional<Data> data = Data::parse(text, &parse_error);
    if (!data) {
        if (error) *error = std::string(source) + ": " + parse_error;
        return std::nullopt;
    }
    if (data->kind() != Data::Kind::Object) {
        if (error)
            *error = std::string(source) + ": expected an object at the top, found " +
                     kind_name(data->kind());
        return std::nullopt;
    }
    return data;
}

// A linear search in which the first match wins. The pointer leads into this Data, so it lasts no
// longer than the members do. A member holding null is still found.
const Data* Data::find(std::string_view key) const {
    for (const auto& [k, v] : members_) {
        if (k == key) return &v;
    }
    return nullptr;
}

Data Data::make_bool(bool b) {
    Data d;
    d.kind_ = Kind::Bool;
    d.bool_ = b;
    return d;
}
Data Data::make_number(double n) {
    Data d;
    d.kind_ = Kind::Number;
    d.number_ = n;
    return d;
}
Data Data::make_string(std::string s) {
    Data d;
    d.kind_ = Kind::String;
    d.string_ = std::move(s);
    return d;
}
Data Data::make_array(std::vector<Data> items) {
    Data d;
    d.kind_ = Kind::Array;
    d.items_ = std::move(items);
    return d;
}
Data Data::make_object(std::vector<std::pair<std::string, Data>> members) {
    Data d;
    d.kind_ = Kind::Object;
    d.members_ = std::move(members);
    return d;
}

// ---------------------------------------------------------------- reader

DataReader::DataReader(const Data& node, std::string source)
    : node_(&node), shared_(std::make_shared<Shared>()) {
    shared_->source = std::move(source);
    // A wrong kind at the top is recorded, not thrown; field_of then finds nothing, so later reads
    // yield their substitutes.
    if (node.kind() != Data::Kind::Object) {
        shared_->error =
            shared_->source + ": expected an object at the top, found " + kind_name(node.kind());
    }
}

// Used for nested nodes. The node is pointed to and not copied, so the Data tree has to outlive
// the readers.
DataReader::DataReader(const Data& node, std::string path, std::shared_ptr<Shared> shared)
    : node_(&node), path_(std::move(path)), shared_(std::move(shared)) {}

// With the path "units[2]" the field "speed" becomes "units[2].speed"; at the top, where the path
// is empty, it stays "speed".
std::string DataReader::field_path(std::string_view field) const {
    return path_.empty() ? std::string(field) : path_ + "." + std::string(field);
}

// Keeps the first error, since later ones may merely follow from it.
void DataReader::fail(std::string_view field, std::string_view message) {
    if (!shared_->error.empty()) return;
    shared_->error = where(field) + ": " + std::string(message);
}

std::string DataReader::where(std::string_view field) const {
    return shared_->source + ": " + field_path(field);
}

bool DataReader::has(std::string_view field) const {
    return node_->kind() == Data::Kind::Object && node_->find(field) != nullptr;
}

// A missing optional field passes silently, but one of the wrong kind fails even when optional. An
// explicit null counts as a wrong kind, not as missing.
const Data* DataReader::field_of(std::string_view field, Data::Kind kind, bool required) {
    if (node_->kind() != Data::Kind::Object) return nullptr;
    const Data* d = node_->find(field);
    if (!d) {
        if (required) fail(field, std::string("missing, expected ") + kind_name(kind));
        return nullptr;
    }
    if (d->kind() != kind) {
        fail(field, std::string("expected ") + kind_name(kind) + ", found " + kind_name(d->kind()));
        return nullptr;
    }
    return d;
}

double DataReader::number(std::string_view field) {
    return read_number(field, 0.0, true);
}
double DataReader::number(std::string_view field, double fallback) {
    return read_number(field, fallback, false);
}

double DataReader::read_number(std::string_view field, double fallback, bool required) {
    const Data* d = field_of(field, Data::Kind::Number, required);
    return d ? d->as_number() : fallback;
}

int DataReader::integer(std::string_view field) {
    return read_integer(field, 0, true);
}
int DataReader::integer(std::string_view field, int fallback) {
    return read_integer(field, fallback, false);
}

int DataReader::read_integer(std::string_view field, int fallback, bool required) {
    const Data* d = field_of(field, Data::Kind::Number, required);
    if (!d) return fallback;
    double v = d->as_number();
    // Tested before the cast, because converting a double outside the range of int is undefined.
    // 3.0 passes as 3, while 2.5 fails.
    if (v != std::floor(v) || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max()) {
        fail(field, "expected a whole number");
        return fallback;
    }
    return static_cast<int>(v);
}

bool DataReader::boolean(std::string_view field) {
    const Data* d = field_of(field, Data::Kind::Bool, true);
    return d && d->as_bool();
}
bool DataReader::boolean(std::string_view field, bool fallback) {
    const Data* d = field_of(field, Data::Kind::Bool, false);
    return d ? d->as_bool() : fallback;
}

std::string DataReader::string(std::string_view field) {
    const Data* d = field_of(field, Data::Kind::String, true);
    return d ? d->as_string() : std::string();
}
std::string DataReader::string(std::string_view field, std::string fallback) {
    const Data* d = field_of(field, Data::Kind::String, false);
    return d ? d->as_string() : fallback;
}

DataReader DataReader::object(std::string_view field) {
    // Static because the returned reader keeps a pointer to it. A missing object thus still gives
    // a usable reader, one whose fields are all absent.
    static const Data empty_object = Data::make_object({});
    const Data* d = field_of(field, Data::Kind::Object, true);
    return DataReader(d ? *d : empty_object, field_path(field), shared_);
}

// A failure gives an empty list, just as an empty array does; the recorded error tells them apart.
std::vector<DataReader> DataReader::array(std::string_view field) {
    std::vector<DataReader> out;
    const Data* d = field_of(field, Data::Kind::Array, true);
    if (!d) return out;
    std::string base = field_path(field);
    for (std::size_t i = 0; i < d->items().size(); ++i) {
        out.push_back(DataReader(d->items()[i], base + "[" + std::to_string(i) + "]", shared_));
    }
    return out;
}

static std::string compact(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// A value out of range fails but is still brought into it: for 0 to 10, 12 gives 10, and NaN gives
// 0. std::clamp needs lo to be no greater than hi.
double DataReader::checked_number(std::string_view field, double value, double lo, double hi) {
    if (std::isfinite(value) && value >= lo && value <= hi) return value;
    fail(field, "expected a number from " + compact(lo) + " to " + compact(hi));
    return std::clamp(std::isfinite(value) ? value : lo, lo, hi);
}

int DataReader::checked_integer(std::string_view field, int value, int lo, int hi) {
    if (value >= lo && value <= hi) return value;
    fail(field, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return std::clamp(value, lo, hi);
}

// A missing or mistyped field has already failed in number(), whose 0 may lie outside the range,
// so lo is returned without a second check.
double DataReader::number_in(std::string_view field, double lo, double hi) {
    bool present = has(field);
    double v = number(field);
    return present && ok() ? checked_number(field, v, lo, hi) : lo;
}

// The fallback is not checked against the range, so it may lie outside it, such as -1 with 0 to
// 10.
double DataReader::number_in(std::string_view field, double lo, double hi, double fallback) {
    if (!has(field)) return fallback;
    double v = number(field);
    return ok() ? checked_number(field, v, lo, hi) : fallback;
}

int DataReader::integer_in(std::string_view field, int lo, int hi) {
    bool present = has(field);
    int v = integer(field);
    return present && ok() ? checked_integer(field, v, lo, hi) : lo;
}

int DataReader::integer_in(std::string_view field, int lo, int hi, int fallback) {
    if (!has(field)) return fallback;
    int v = integer(field);
    return ok() ? checked_integer(field, v, lo, hi) : fallback;
}

// One wrong item discards the whole list, and the error names its place, such as "sizes[2]" for
// the third.
std::vector<double> DataReader::numbers(std::string_view field) {
    std::vector<double> out;
    const Data* d = field_of(field, Data::Kind::Array, true);
    if (!d) return out;
    for (std::size_t i = 0; i < d->items().size(); ++i) {
        const Data& item = d->items()[i];
        if (item.kind() != Data::Kind::Number) {
            fail(std::string(field) + "[" + std::to_string(i) + "]",
                 std::string("expected a number, found ") + kind_name(item.kind()));
            return {};
        }
        out.push_back(item.as_number());
    }
    return out;
}

// Works as numbers does: the items read before a wrong one are not returned.
std::vector<std::string> DataReader::strings(std::string_view field) {
    std::vector<std::string> out;
    const Data* d = field_of(field, Data::Kind::Array, true);
    if (!d) return out;
    for (std::size_t i = 0; i < d->items().size(); ++i) {
        const Data& item = d->items()[i];
        if (item.kind() != Data::Kind::String) {
            fail(std::string(field) + "[" + std::to_string(i) + "]",
                 std::string("expected a string, found ") + kind_name(item.kind()));
            return {};
        }
        out.push_back(item.as_string());
    }
    return out;
}

// Absence is no error here, but a field that is present and not a list still fails in array().
std::vector<DataReader> DataReader::optional_array(std::string_view field) {
    if (!has(field)) return {};
    return array(field);
}

}  // namespace engine
