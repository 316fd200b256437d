#pragma once
// The house ads' built-in pictures, drawn in code in the game's own look —
// black stickmen in action against bold colour: a full-screen poster and an
// icon for each of the makers' other games. The art style names one of the
// drawings ("racer", "siege", "zombie", "ninja", "soccer"); an unknown
// style gets the fighters' own poster.

#include <memory>
#include <string_view>

#include "platform/render/picture.h"

namespace content {

struct PosterText {
    std::string_view title = {};
    std::string_view badge = {};    // a call to action drawn in the picture; may be empty
    std::string_view caption = {};  // a small line under the title; may be empty
};

// A poster `width` x `height` (landscape or portrait alike).
std::shared_ptr<const engine::Picture> draw_house_poster(std::string_view art,
                                                         const PosterText& text, int width,
                                                         int height);
// A square icon of `size` pixels, without text.
std::shared_ptr<const engine::Picture> draw_house_icon(std::string_view art, int size);

// The sizes the house ads use.
inline constexpr int kPosterWidth = 800;
inline constexpr int kPosterHeight = 450;
inline constexpr int kIconSize = 128;

}  // namespace content
