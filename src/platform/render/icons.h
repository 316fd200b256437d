#pragma once
// Icon glyphs for buttons and counters, drawn white on clear so that a UI
// image's colour tints them.

#include <memory>
#include <string_view>

#include "platform/render/picture.h"

namespace engine {

enum class IconGlyph {
    Play,
    Pause,
    Back,
    Forward,
    Home,
    Restart,
    Close,
    Check,
    Plus,
    Minus,
    Star,
    Coin,
    Heart,
    Lock,
    Gear,
    SoundOn,
    SoundOff,
    Music,
    Medic,
    Shield,
    // A stickman's head and shoulders, for a unit's picture beside its bar.
    Portrait,
    Count
};

std::string_view icon_name(IconGlyph glyph);

// A square picture of `size` pixels (clamped to 8 .. 1024), painted once
// per run for each glyph, size and colour asked for.
std::shared_ptr<const Picture> make_icon(IconGlyph glyph, int size = 64,
                                         Color color = Color::white());

}  // namespace engine
