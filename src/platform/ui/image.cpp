#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/rect_transform.h"

namespace engine {

void Image::set_fill_amount(float amount) {
    fill_amount_ = std::isnan(amount) ? 0.0f : clamp01(amount);
}

namespace {

// The point where a ray from the rectangle's centre at `angle` leaves it.
Vec2 edge_point(Rect r, float angle) {
    Vec2 c = r.center(), d{std::cos(angle), std::sin(angle)};
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e30f;
    float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
}

}  // namespace

void Image::paint(Painter& painter, const Canvas& canvas) const {
    RectTransform* rt = rect_transform();
    if (!rt) return;
    Rect r = rt->rect();
    Color c = drawn_color();
    if (type_ == ImageType::Simple || fill_amount_ >= 1) {
        paint_local_rect(painter, canvas, r, picture, c);
        return;
    }
    float f = fill_amount_;
    if (f <= 0) return;
    switch (fill_method) {
        case FillMethod::Horizontal: {
            float w = r.width * f;
            bool from_right = fill_origin == 1;
            Rect part{from_right ? r.x + r.width - w : r.x, r.y, w, r.height};
            Rect uv{from_right ? 1 - f : 0, 0, f, 1};
            paint_local_rect(painter, canvas, part, picture, c, uv);
            break;
        }
        case FillMethod::Vertical: {
            float h = r.height * f;
            bool from_top = fill_origin == 1;
            Rect part{r.x, from_top ? r.y + r.height - h : r.y, r.width, h};
            Rect uv{0, from_top ? 0 : 1 - f, 1, f};
            paint_local_rect(painter, canvas, part, picture, c, uv);
            break;
        }
        case FillMethod::Radial360: {
            static constexpr float kStart[] = {-kPi / 2, 0, kPi / 2,
                                               kPi};  // bottom, right, top, left
            float start = kStart[std::clamp(fill_origin, 0, 3)];
            float sweep = 2 * kPi * f * (fill_clockwise ? -1.0f : 1.0f);
            // A fan from the centre along the edge, in steps small enough to
            // follow the corners closely.
            constexpr int kMaxSteps = 72;  // a whole turn at five degrees a step
            int steps = std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / (kPi / 36))), 2,
                                   kMaxSteps);
            // Paint it as thin slices: the fan is not convex past half a turn.
            Vec2 previous = edge_point(r, start);
            for (int i = 1; i <= steps; ++i) {
                Vec2 next = edge_point(r, start + sweep * i / steps);
                Vec2 tri[3] = {r.center(), previous, next};
                paint_local_polygon(painter, canvas, tri, picture, c);
                previous = next;
            }
            break;
        }
    }
}

}  // namespace engine
