/*
 * Keeps the table of scenery themes and builds a chosen one into a world. Name lookup, the
 * validity check and the list for error messages read the same table, so a theme entered there
 * appears in all three. Building makes a holder object whose component waits to light the scene,
 * then hands over to the theme's own build function.
 */
#include "content/scenery/scenery_themes.h"

#include <array>

#include "content/scenery/harbour_scenery.h"
#include "content/scenery/night_market_scenery.h"
#include "content/scenery/rooftop_scenery.h"
#include "content/scenery/street_scenery.h"
#include "content/scenery/warehouse_scenery.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace content {

namespace {

const std::array<const SceneryTheme*, 5>& themes() {
    // Pointers let the table refer to themes defined in other source files without copying them,
    // whatever order those files are initialised in. The size is spelled out in both array types
    // and must grow with the list.
    static const std::array<const SceneryTheme*, 5> all = {
        &kStreetTheme, &kHarbourTheme, &kRooftopTheme, &kWarehouseTheme, &kNightMarketTheme};
    return all;
}

// Puts the theme's light on the scene's camera and sun once both are there
// (the level's camera comes from a resource made after the scenery).
class SceneryLight : public engine::Component {
  public:
    SceneryLook look;
    void update() override {
        engine::Camera* camera = engine::Camera::main(world());
        engine::Light* sun = world().find_object_of_type<engine::Light>();
        // With either one missing nothing is written, and the next update tries again.
        if (!camera || !sun) return;
        camera->sky_top = look.skyTop;
        camera->sky_horizon = look.skyHorizon;
        camera->background = look.skyHorizon;
        sun->color = look.sun;
        sun->intensity = look.sunIntensity;
        sun->ambient = look.ambient;
        // Done once, so later changes to the sky or sun are not overwritten.
        world().destroy(this);
    }
};

}  // namespace

const SceneryTheme* find_scenery_theme(std::string_view name) {
    for (const SceneryTheme* t : themes())
        if (t->name == name) return t;
    return nullptr;
}

bool is_scenery_theme(std::string_view name) {
    return find_scenery_theme(name) != nullptr;
}

std::string scenery_theme_names() {
    std::string names;
    for (const SceneryTheme* t : themes()) {
        if (!names.empty()) names += ", ";
        names += "\"" + std::string(t->name) + "\"";
    }
    return names;
}

engine::GameObject& build_scenery(engine::World& world, const SceneryTheme& theme,
                                  const StageSpan& stage, unsigned seed) {
    engine::GameObject& holder = world.create_object("Scenery " + std::string(theme.name));
    holder.add_component<SceneryLight>().look = theme.look;
    // The theme receives the world and not the holder, so the holder is not a handle for removing
    // the pieces.
    theme.build(world, stage, seed);
    return holder;
}

}  // namespace content
