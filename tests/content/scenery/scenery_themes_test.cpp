// The scenery themes: each builds its place around a stage without a
// piece in the fighters' lane, each looks its own, and what lives moves.
#include "content/scenery/scenery_themes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "effects/bird_flock.h"
#include "effects/waypoint_mover.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderers.h"
#include "support/test_world.h"

namespace {

constexpr const char* kThemes[] = {"street", "harbour", "rooftop", "warehouse", "night_market"};
// Right is towards -x, so the right end has the smaller x: the lane runs from -60 to 12, and 3 to
// either side of z = 0.
const content::StageSpan kStage{-60, 12, 3};

// The camera exists before the scenery is built, because the theme's sky is read back from it
// afterwards. The theme must be a known name, as the lookup's result is dereferenced at once.
struct ThemedStage {
    testing_support::TestWorld world;
    engine::Camera* camera = nullptr;
    explicit ThemedStage(const char* theme) {
        engine::GameObject& cam = world.create_object("Main Camera");
        cam.set_tag("MainCamera");
        camera = &cam.add_component<engine::Camera>();
        world.create_object("Sun").add_component<engine::Light>();
        content::build_scenery(world, *content::find_scenery_theme(theme), kStage, 7);
        world.run_frames(2);
    }
};

TEST(SceneryThemes, EachBuildsAroundTheLaneAndLeavesItClear) {
    for (const char* theme : kThemes) {
        SCOPED_TRACE(theme);
        ThemedStage s(theme);
        int pieces = 0;
        for (engine::Renderer* r : s.world.components_of<engine::Renderer>()) {
            ++pieces;
            const engine::Vec3 at = r->transform().position();
            // A piece is judged by its object's position, not its extent. At (0, 1, 2) it would
            // stand in the lane; at (0, 1, 4) it is behind it, and at (0, 3, 0) it hangs above the
            // fighters' heads.
            const bool in_lane = at.x > kStage.rightEnd && at.x < kStage.leftEnd &&
                                 std::abs(at.z) < kStage.halfDepth && at.y < 2.5f;
            EXPECT_FALSE(in_lane) << r->game_object().name() << " stands in the fight";
        }
        // Without this, a theme that built nothing would pass the lane check.
        EXPECT_GT(pieces, 30) << "a place, not a few boxes";
    }
}

TEST(SceneryThemes, EachHasALightOfItsOwnAndItsLivingSceneryMoves) {
    std::set<std::string> skies;
    for (const char* theme : kThemes) {
        SCOPED_TRACE(theme);
        ThemedStage s(theme);
        // The three channels are joined into one text key, so the set grows only when a sky
        // differs from those before it. Two themes with the same top colour would leave it smaller
        // than kThemes.
        const engine::Color top = s.camera->sky_top;
        skies.insert(std::to_string(top.r) + std::to_string(top.g) + std::to_string(top.b));

        std::map<engine::GameObject*, engine::Vec3> before;
        for (auto* m : s.world.components_of<kravok::WaypointMover>())
            before[&m->game_object()] = m->transform().position();
        // For a flock, the children are tracked rather than the flock's own object, since it is
        // each bird that has to move.
        for (auto* f : s.world.components_of<kravok::BirdFlock>())
            for (engine::Transform* bird : f->transform().children())
                before[&bird->game_object()] = bird->position();
        // An empty map would let the loop below pass without checking anything.
        ASSERT_FALSE(before.empty()) << "cars, boats, a forklift or birds";
        s.world.run_seconds(1.0f);
        for (const auto& [object, at] : before)
            EXPECT_GT(engine::distance(object->transform().position(), at), 0.2f) << object->name();
    }
    EXPECT_EQ(skies.size(), std::size(kThemes));
}

TEST(SceneryThemes, AnUnknownNameIsNoTheme) {
    EXPECT_FALSE(content::is_scenery_theme("moon"));
    EXPECT_TRUE(content::is_scenery_theme("night_market"));
    // The quotes are part of the search, so the listing must hold the name whole and quoted, not
    // as a piece of a longer one.
    EXPECT_NE(content::scenery_theme_names().find("\"harbour\""), std::string::npos);
}

}  // namespace
