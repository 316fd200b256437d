// The content check at load on a broken controller: every missing or
// mistyped parameter and every unanswerable event is one line naming the
// file and the name.
#include "combat/units/animation_content_check.h"

#include <gtest/gtest.h>

#include "combat/units/unit_animator.h"
#include "platform/anim/clip_json.h"
#include "platform/anim/controller_json.h"

namespace {

std::shared_ptr<const engine::AnimatorController> enemy_controller(const std::string& parameters) {
    engine::ControllerSources sources;
    sources.clips = [](const std::string& file, std::string* error) {
        return engine::parse_clip_library_text(R"({"clips": [
            {"name": "attack", "length": 0.6, "events": [
                {"time": 0.2, "function": "PlaySFX", "string": "Swing"},
                {"time": 0.3, "function": "Check4Hit"},
                {"time": 0.35, "function": "CamShake", "int": 1},
                {"time": 0.4, "function": "Chek4Hit"},
                {"time": 0.5, "function": "PlaySFX"},
                {"time": 0.55, "function": "Ready", "float": 1}]}]})",
                                               file, error);
    };
    std::string error;
    auto c = engine::parse_controller_text(
        R"({"clips": ["anim/enemy_clips.json"], "parameters": [)" + parameters +
            R"(], "states": [{"name": "a", "clip": "attack"}, {"name": "b", "clip": "attack"}]})",
        "anim/enemy.json", sources, &error);
    EXPECT_TRUE(c) << error;
    return c;
}

std::string all_enemy_parameters(const std::string& skip, const std::string& extra) {
    std::string out;
    for (const auto& p : kravok::kEnemyAnimatorParameters) {
        if (p.name == skip) continue;
        if (!out.empty()) out += ", ";
        out += R"({"name": ")" + std::string(p.name) + R"(", "type": ")" +
               engine::parameter_type_name(p.type) + R"("})";
    }
    return out + extra;
}

TEST(AnimationContentCheck, NamesEachMismatchWithItsFile) {
    auto c = enemy_controller(
        all_enemy_parameters("isDead", R"(, {"name": "Attack1", "type": "bool"})"));
    std::string_view attacks[] = {"Attack1", "Attack2", ""};
    std::vector<std::string> errors =
        kravok::check_unit_controller(*c, kravok::UnitKind::Enemy, attacks);
    std::vector<std::string> expected = {
        "anim/enemy.json: no parameter 'isDead' (the combat code sets it as a bool)",
        "anim/enemy.json: parameter 'Attack1' is a bool, the combat code sets a trigger",
        "anim/enemy.json: no parameter 'Attack2' (the combat code sets it as a trigger)",
        "anim/enemy_clips.json: clip 'attack' calls 'Chek4Hit', which the unit animator does not "
        "answer",
        "anim/enemy_clips.json: clip 'attack' calls 'PlaySFX' with no argument where it takes a "
        "string",
        "anim/enemy_clips.json: clip 'attack' calls 'Ready' with a float where it takes no "
        "argument",
    };
    EXPECT_EQ(errors, expected);  // a clip shared by two states is checked once
}

TEST(AnimationContentCheck, TheFighterListIsNotTheEnemyList) {
    auto c = enemy_controller(all_enemy_parameters("", ""));
    std::vector<std::string> errors =
        kravok::check_unit_controller(*c, kravok::UnitKind::Fighter, {});
    // "Death" is a trigger on enemies and a bool on the fighter.
    EXPECT_NE(
        std::find(errors.begin(), errors.end(),
                  "anim/enemy.json: parameter 'Death' is a trigger, the combat code sets a bool"),
        errors.end());
    EXPECT_NE(
        std::find(errors.begin(), errors.end(),
                  "anim/enemy.json: no parameter 'JumpUp' (the combat code sets it as a trigger)"),
        errors.end());
}

}  // namespace

namespace {

// The list clips are checked against is the bridge's own: a name added to
// one and not the other would pass the check and then go unanswered.
TEST(AnimationContentCheck, TheUnitAnimatorAnswersEveryListedEvent) {
    const engine::MessageTable& bridge = *engine::detail::message_table_for<kravok::UnitAnimator>();
    for (const auto& e : kravok::kUnitAnimationEvents) EXPECT_TRUE(bridge.has(e.name)) << e.name;
}

}  // namespace
