#pragma once
// Pictures drawn in code, for panels, bars and buttons of the game's own
// screens (no binary art in the repository). Edges are smoothed over one
// pixel so they stay clean when scaled a little.

#include <memory>

#include "platform/render/picture.h"

namespace engine {

std::shared_ptr<const Picture> make_solid_picture(int width, int height, Color color);

enum class GradientDirection { TopToBottom, LeftToRight };
std::shared_ptr<const Picture> make_gradient_picture(
    int width, int height, Color from, Color to,
    GradientDirection direction = GradientDirection::TopToBottom);

// A rectangle with round corners of `radius` pixels, filled, with an
// optional border drawn inside the edge. Panels are painted pixel by pixel,
// and a screen has many alike (every button of a kind), so the same
// request gives the same picture, painted once per run.
std::shared_ptr<const Picture> make_rounded_panel(int width, int height, float radius, Color fill,
                                                  Color border = Color::clear(),
                                                  float border_width = 0);

// A filled disc, or a ring when `ring_width` > 0 (the joystick's base and knob);
// painted once per run for each request, as the panels are.
std::shared_ptr<const Picture> make_disc_picture(int size, Color color, float ring_width = 0);

}  // namespace engine
