/*
 * Registers the template that builds the air strike's jet from coloured boxes. The root stays at
 * ground level and carries the movement, while the visible plane hangs above it as a child.
 */
#include "content/items/air_strike.h"

#include "level/air_strike_movement.h"
#include "platform/core/engine.h"
#include "platform/render/renderers.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// The jet flies this high over the fighter's feet: over the heads, in
// the top of the camera's view.
constexpr float kFlightHeight = 6.5f;

// Each part is its own child object; center is measured from the plane, whose front points along
// +z.
void part(engine::World& world, GameObject& plane, const char* name, Vec3 center, Vec3 size,
          Color color) {
    auto& box = world.create_object(name, &plane.transform()).add_component<engine::BoxRenderer>();
    box.center = center;
    box.size = size;
    box.color = color;
}

}  // namespace

void register_air_strike(engine::World& world) {
    world.resources().add_template(std::string(kAirStrikeTemplate), [](engine::World& w) -> GameObject& {
        GameObject& root = w.create_object(std::string(kAirStrikeTemplate));
        GameObject& plane = w.create_object("Jet", &root.transform());
        // Only the child is lifted, so whoever places the root can use the height of the fighter's
        // feet.
        plane.transform().set_local_position({0, kFlightHeight, 0});
        const Color body = Color::hex(0x4f5b62);
        const Color dark = Color::hex(0x263238);
        part(w, plane, "Fuselage", {0, 0, 0}, {0.7f, 0.6f, 4.2f}, body);
        // Spans z 2.05 to 2.65 and so overlaps the fuselage, which ends at 2.1, leaving no gap.
        part(w, plane, "Nose", {0, -0.05f, 2.35f}, {0.45f, 0.4f, 0.6f}, dark);
        part(w, plane, "Wings", {0, -0.05f, 0.1f}, {5.6f, 0.12f, 1.3f}, body);
        part(w, plane, "Tail", {0, 0.05f, -1.8f}, {2.0f, 0.1f, 0.55f}, body);
        part(w, plane, "Fin", {0, 0.55f, -1.75f}, {0.1f, 0.9f, 0.7f}, dark);
        part(w, plane, "Exhaust", {0, 0, -2.2f}, {0.4f, 0.35f, 0.25f}, Color::hex(0xffa726));
        // On the root, so that moving it carries all the parts along.
        root.add_component<kravok::air_strike_movement>();
        return root;
    });
}

}  // namespace content
