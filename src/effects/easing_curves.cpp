/*
 * Reads named easing curves from a data file and hands them out by name. The first easing_curve()
 * call in a world registers a loader with its resources, which reads the text and passes it to
 * parse_easing_curves(); later calls look names up in the stored set. Any failure ends in a usable
 * curve, since a plain ramp replaces whatever is not found.
 */
#include "effects/easing_curves.h"

#include <memory>
#include <vector>

#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kravok {

namespace {

constexpr const char* kEasingAsset = "EasingCurves";

// Reports a fault through the entry and returns an empty curve, so the caller must test the
// reader's state before using the result.
engine::AnimationCurve read_curve(engine::DataReader& entry) {
    std::vector<engine::CurveKey> keys;
    const engine::Data* list = entry.node().find("keys");
    if (!list || list->kind() != engine::Data::Kind::Array || list->items().empty()) {
        entry.fail("keys", "expected a list of [time, value] pairs");
        return {};
    }
    for (const engine::Data& pair : list->items()) {
        // The kind and size tests come first, so the two elements are only indexed when they
        // exist.
        const bool two_numbers = pair.kind() == engine::Data::Kind::Array &&
                                 pair.items().size() == 2 &&
                                 pair.items()[0].kind() == engine::Data::Kind::Number &&
                                 pair.items()[1].kind() == engine::Data::Kind::Number;
        if (!two_numbers) {
            entry.fail("keys", "expected every key to be [time, value]");
            return {};
        }
        const double t = pair.items()[0].as_number();
        const double v = pair.items()[1].as_number();
        // Written as negated range tests so that a NaN, for which every comparison is false, is
        // refused too.
        if (!(t >= 0 && t <= 1) || !(v >= 0 && v <= 1)) {
            entry.fail("keys", "expected time and value within 0 .. 1");
            return {};
        }
        keys.push_back({static_cast<float>(t), static_cast<float>(v)});
    }
    return engine::AnimationCurve(std::move(keys));
}

}  // namespace

std::optional<EasingCurves> parse_easing_curves(std::string_view text, const std::string& source,
                                                std::string* error) {
    std::optional<engine::Data> data = engine::parse_data_file(text, source, error);
    if (!data) return std::nullopt;
    engine::DataReader root(*data, source);
    EasingCurves curves;
    for (engine::DataReader entry : root.array("curves")) {
        std::string name = entry.string("name");
        engine::AnimationCurve curve = read_curve(entry);
        // Stops at the first fault, before the empty curve that read_curve() returned can be
        // stored.
        if (!root.ok()) break;
        // The lookup has to precede the emplace below, which moves the name away.
        if (curves.count(name)) {
            entry.fail("name", "the name \"" + name + "\" is used twice");
            break;
        }
        curves.emplace(std::move(name), std::move(curve));
    }
    // One bad entry rejects the whole file: the curves read before it are discarded, not returned
    // in part.
    if (!root.ok()) {
        if (error) *error = root.error();
        return std::nullopt;
    }
    return curves;
}

engine::AnimationCurve ramp_easing() {
    return engine::AnimationCurve{{0, 0}, {1, 1}};
}

engine::AnimationCurve easing_curve(engine::World& world, std::string_view name) {
    engine::Resources& resources = world.resources();
    if (!resources.has_asset(kEasingAsset)) {
        engine::World* w = &world;
        resources.add_asset<EasingCurves>(kEasingAsset, [w] {
            std::string error;
            if (auto text = w->resources().read_text(kEasingCurvesFile)) {
                if (auto parsed = parse_easing_curves(*text, kEasingCurvesFile, &error))
                    return std::make_shared<const EasingCurves>(std::move(*parsed));
            } else {
                error = std::string(kEasingCurvesFile) + " could not be read";
            }
            engine::log_error(error + "; the UI effects ease along a plain ramp");
            // An empty set is stored in place of the broken file, so each later lookup falls
            // through to the ramp.
            return std::make_shared<const EasingCurves>();
        });
    }
    std::shared_ptr<const EasingCurves> curves = resources.get<EasingCurves>(kEasingAsset);
    auto found = curves->find(name);
    // Returned by value, so the caller gets a copy and cannot alter the shared set.
    if (found != curves->end()) return found->second;
    // A broken file was logged once already; an unknown name is a slip of its own.
    if (!curves->empty())
        engine::log_error("no easing curve named \"" + std::string(name) + "\" in " +
                          kEasingCurvesFile + "; a plain ramp stands in");
    return ramp_easing();
}

}  // namespace kravok
