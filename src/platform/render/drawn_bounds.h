#pragma once
// The world-space box round what the renderers of an object tree draw: a
// figure's limbs, head and whatever it holds, as the camera would see
// them. Ground discs under a unit (blob shadows) and floors are not part
// of a figure and are left out.

#include <optional>
#include <vector>

#include "platform/core/math/bounds.h"

namespace engine {

class GameObject;
class Renderer;

// Enabled renderers of active objects only; nullopt when nothing is drawn.
// `scratch` holds the renderers found, kept by the caller so a box asked
// for every frame allocates nothing.
std::optional<Bounds> drawn_bounds(const GameObject& root, std::vector<Renderer*>& scratch);

}  // namespace engine
