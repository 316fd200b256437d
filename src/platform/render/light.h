#pragma once
// The one directional light of a scene: it shines along its object's
// forward. Faces turned away from it keep the ambient share of their colour.

#include "platform/core/component.h"
#include "platform/core/math/color.h"
#include "platform/core/math/vec.h"

namespace engine {

class World;

class Light : public Component {
  public:
    Color color = Color::white();
    float intensity = 1.0f;
    float ambient = 0.45f;  // share of the colour a face gets in shadow

    // The first enabled light of the world, or nullptr.
    static Light* first(World& world);
};

// Without a light, scenes are lit from the upper left, in front of the
// level camera.
inline Vec3 default_light_direction() {
    return Vec3{0.35f, -0.8f, -0.5f}.normalized();
}

}  // namespace engine
