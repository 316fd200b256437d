#pragma once
// Checks that the buttons of a card stand far enough apart for the keys'
// focus ring, which stands out round the focused button, never to touch a
// neighbour: every two buttons under `card` at least `gap` canvas units
// apart, across or up and down.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace testing_support {

inline void expect_buttons_apart(engine::GameObject& card, float gap) {
    std::vector<engine::RectTransform*> rects;
    for (engine::Button* b : card.get_components_in_children<engine::Button>())
        if (auto* r = b->get_component<engine::RectTransform>()) rects.push_back(r);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const auto a = rects[i]->screen_corners();  // lower left, ..., upper right at [2]
        // Screen pixels to canvas units, from the button's own size.
        const float per_unit = (a[2].x - a[0].x) / rects[i]->size().x;
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const auto b = rects[j]->screen_corners();
            const float across = std::max(b[0].x - a[2].x, a[0].x - b[2].x);
            const float up_down = std::max(std::min(b[0].y, b[2].y) - std::max(a[0].y, a[2].y),
                                           std::min(a[0].y, a[2].y) - std::max(b[0].y, b[2].y));
            EXPECT_GE(std::max(across, up_down), gap * per_unit - 0.5f)
                << rects[i]->name() << " and " << rects[j]->name();
        }
    }
}

}  // namespace testing_support
