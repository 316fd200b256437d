/*
 * Turns the data of a clip file into a ClipLibrary from the top down: parse_clip_library walks the
 * clips, read_clip takes a clip's own fields and then its tracks and events, and read_track ends
 * in read_keys. A clip's length is settled first, because key and event times are checked against
 * it. The read functions report a problem on their DataReader and return false, and the caller
 * stops there. parse_clip_library asks the outermost reader at the end, so it relies on a nested
 * reader's failure showing there.
 */
#include "platform/anim/clip_json.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

namespace engine {
namespace {

// Longer clips are surely a typo (milliseconds for seconds, say).
constexpr double kMaxClipLength = 600.0;

// The largest key value of each kind of track, either way: ten whole turns
// (degrees), a hundred metres from the parent bone, a hundred times the
// bone's size. A custom track feeds a script's number; an event's number
// argument is held to the same. Beyond these a value is a slip of the pen,
// and a float could not even hold some (3.5e38 turns into infinity).
constexpr double kMaxRotationDegrees = 3600.0;
constexpr double kMaxPositionMetres = 100.0;
constexpr double kMaxScale = 100.0;
constexpr double kMaxCustomValue = 1e6;

// The limit is for numbers as the file has them, so a rotation is measured in degrees, before
// read_keys makes a quaternion of it.
double key_value_limit(TrackProperty property) {
    switch (property) {
        case TrackProperty::Rotation:
            return kMaxRotationDegrees;
        case TrackProperty::Position:
            return kMaxPositionMetres;
        case TrackProperty::Scale:
            return kMaxScale;
        case TrackProperty::Custom:
            break;
    }
    return kMaxCustomValue;
}

// Gives at most six significant digits and no trailing zeros: 3600 becomes "3600" and the custom
// limit becomes "1e+06".
std::string limit_text(double limit) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", limit);
    return buf;
}

bool finite_number(const Data& d) {
    return d.kind() == Data::Kind::Number && std::isfinite(d.as_number());
}

std::optional<Interpolation> interpolation_from(std::string_view name) {
    if (name == "linear") return Interpolation::Linear;
    if (name == "smooth") return Interpolation::Smooth;
    if (name == "step") return Interpolation::Step;
    return std::nullopt;
}

// Cannot fail: a name that does not match one of the three built-in words exactly becomes a custom
// property, so "Rotation" is custom. An empty name lands there too, and read_track refuses it.
void property_from(std::string_view name, Track& track) {
    if (name == "rotation") {
        track.property = TrackProperty::Rotation;
    } else if (name == "position") {
        track.property = TrackProperty::Position;
    } else if (name == "scale") {
        track.property = TrackProperty::Scale;
    } else {
        track.property = TrackProperty::Custom;
        track.custom_property = std::string(name);
    }
}

// Needs track.property set, since that decides how many values a key has and how large they may
// be. On failure the track may already hold some keys; the callers drop it.
bool read_keys(DataReader& r, float length, Track& track) {
    const Data* keys = r.has("keys") ? r.node().find("keys") : nullptr;
    if (!keys || keys->kind() != Data::Kind::Array) {
        r.fail("keys", keys ? "expected a list of keys" : "missing, expected a list of keys");
        return false;
    }
    if (keys->items().empty()) {
        r.fail("keys", "needs at least one key");
        return false;
    }
    bool transform = track.property != TrackProperty::Custom;
    int values = -1;
    for (std::size_t i = 0; i < keys->items().size(); ++i) {
        const Data& k = keys->items()[i];
        std::string field = "keys[" + std::to_string(i) + "]";
        if (k.kind() != Data::Kind::Array ||
            !std::all_of(k.items().begin(), k.items().end(), finite_number)) {
            r.fail(field, "expected a list of numbers [time, values...]");
            return false;
        }
        // The time is not counted: [0, -10, 0, 5] gives 3. An empty list gets past the check above
        // and gives -1, which both cases below refuse, so items()[0] exists further down.
        int n = static_cast<int>(k.items().size()) - 1;
        if (transform ? n != 3 : (n < 1 || n > 4)) {
            r.fail(field, transform ? "expected [time, x, y, z]"
                                    : "expected [time] and one to four values");
            return false;
        }
        if (values >= 0 && n != values) {
            r.fail(field, "has " + std::to_string(n) + " values where the track's first key has " +
                              std::to_string(values));
            return false;
        }
        values = n;
        Keyframe key;
        // Narrowed before the comparison because length is a float too: 0.45 as a double is
        // greater than 0.45 as a float, and a key on the last frame would be refused.
        key.time = static_cast<float>(k.items()[0].as_number());
        if (key.time < 0 || key.time > length) {
            r.fail(field,
                   "time " + std::to_string(key.time) + " lies outside the clip (0 to its length)");
            return false;
        }
        // Keys out of order are refused, not sorted. Equal times pass and keep the file's order:
        // 0, 0.2, 0.2 is accepted, but 0.2, 0.1 is not.
        if (!track.keys.empty() && key.time < track.keys.back().time) {
            r.fail(field, "keys must be in time order");
            return false;
        }
        const double limit = key_value_limit(track.property);
        for (int c = 0; c < n; ++c) {
            const double v = k.items()[c + 1].as_number();
            if (std::fabs(v) > limit) {
                r.fail(field, "value " + limit_text(v) + " lies outside -" + limit_text(limit) +
                                  " to " + limit_text(limit) + ", the range of " +
                                  std::string(track.property_name()) + " keys");
                return false;
            }
            key.value.v[c] = static_cast<float>(v);
        }
        if (track.property == TrackProperty::Rotation)
            key.value = AnimValue::of(Quat::euler(key.value.vec3()));
        track.keys.push_back(key);
    }
    // A rotation has three numbers in the file but four in the track, as its keys now hold
    // quaternions. Other tracks keep the count found, so custom keys of [time, value] give 1.
    track.components = track.property == TrackProperty::Rotation ? 4 : values;
    return true;
}

bool read_track(DataReader& r, float length, Track& track) {
    track.target = r.string("target", "");
    property_from(r.string("property", "rotation"), track);
    if (track.property == TrackProperty::Custom && track.custom_property.empty()) {
        r.fail("property", "must not be empty");
        return false;
    }
    std::string interp = r.string("interpolation", "linear");
    auto mode = interpolation_from(interp);
    if (!mode) {
        r.fail("interpolation", "'" + interp + "' is not one of linear, smooth, step");
        return false;
    }
    track.interpolation = *mode;
    // r.ok() covers the string reads above, whose failures are not checked one by one.
    return r.ok() && read_keys(r, length, track);
}

bool read_event(DataReader& r, float length, ClipEvent& event) {
    double time = r.number("time");
    event.function = r.string("function");
    if (!r.ok()) return false;
    if (event.function.empty()) {
        r.fail("function", "must name an operation");
        return false;
    }
    if (time < 0 || static_cast<float>(time) > length) {  // as stored: 0.45 must fit a 0.45 clip
        r.fail("time", "lies outside the clip (0 to its length)");
        return false;
    }
    event.time = static_cast<float>(time);
    // Each has() counts as 0 or 1, so "string" together with "int" makes 2 and is refused. At most
    // one assignment below runs; with none the argument keeps its default.
    int arguments = r.has("string") + r.has("float") + r.has("int");
    if (arguments > 1) {
        r.fail("function", "an event carries at most one argument (string, float or int)");
        return false;
    }
    if (r.has("string")) event.argument = r.string("string");
    if (r.has("float"))
        event.argument =
            static_cast<float>(r.number_in("float", -kMaxCustomValue, kMaxCustomValue));
    if (r.has("int")) event.argument = r.integer("int");
    return r.ok();
}

bool read_clip(DataReader& r, AnimationClip& clip) {
    clip.name = r.string("name");
    double length = r.number("length");
    clip.loop = r.boolean("loop", false);
    if (!r.ok()) return false;
    if (clip.name.empty()) {
        r.fail("name", "must not be empty");
        return false;
    }
    // Written as !(length > 0) so that NaN is refused as well. The message spells out
    // kMaxClipLength, so the two change together.
    if (!(length > 0) || length > kMaxClipLength) {
        r.fail("length", "must be more than 0 and at most 600 seconds");
        return false;
    }
    clip.length = static_cast<float>(length);
    std::set<std::pair<std::string, std::string>> seen;
    for (DataReader t : r.optional_array("tracks")) {
        Track track;
        if (!read_track(t, clip.length, track)) return false;
        // property_name() covers built-in and custom properties alike, so "rotation" and
        // "position" on one target pass while a second "rotation" fails.
        if (!seen.emplace(track.target, std::string(track.property_name())).second) {
            t.fail("property", "a second '" + std::string(track.property_name()) + "' track for '" +
                                   track.target + "'");
            return false;
        }
        clip.tracks.push_back(std::move(track));
    }
    for (DataReader e : r.optional_array("events")) {
        ClipEvent event;
        if (!read_event(e, clip.length, event)) return false;
        clip.events.push_back(std::move(event));
    }
    // Unlike keys, events may be listed in any order: 0.14 before 0.05 in the file is stored as
    // 0.05, 0.14. The stable sort keeps events of equal time in file order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return r.ok();
}

}  // namespace

std::shared_ptr<const ClipLibrary> parse_clip_library(const Data& data, const std::string& source,
                                                      std::string* error) {
    DataReader r(data, source);
    std::vector<AnimationClip> clips;
    std::set<std::string> names;
    if (r.ok()) {
        for (DataReader c : r.array("clips")) {
            AnimationClip clip;
            // A break leads to the r.ok() check below, where the error is handed over and the
            // clips read so far are discarded.
            if (!read_clip(c, clip)) break;
            if (!names.insert(clip.name).second) {
                c.fail("name", "a second clip named '" + clip.name + "'");
                break;
            }
            clips.push_back(std::move(clip));
        }
    }
    if (!r.ok()) {
        if (error) *error = r.error();
        return nullptr;
    }
    return std::make_shared<const ClipLibrary>(std::move(clips), source);
}

// Text that does not parse gives null, with `error` passed on to parse_data_file. The library has
// its own copies of names and values, so it does not need the parsed data afterwards.
std::shared_ptr<const ClipLibrary> parse_clip_library_text(std::string_view text,
                                                           const std::string& source,
                                                           std::string* error) {
    auto data = parse_data_file(text, source, error);
    return data ? parse_clip_library(*data, source, error) : nullptr;
}

}  // namespace engine
