/*
 * Scans the world's lights in list order, skipping those inactive or disabled.
 */
#include "platform/render/light.h"

#include "platform/core/world.h"

namespace engine {

Light* Light::first(World& world) {
    for (Light* l : world.components_of<Light>())
        if (l->is_active_and_enabled()) return l;
    return nullptr;
}

}  // namespace engine
