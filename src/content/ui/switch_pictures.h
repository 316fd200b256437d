#pragma once
// The pictures of the music and sound switches: playing, and muted (the
// same glyph struck through).

#include <memory>

#include "platform/render/picture.h"

namespace content {

struct SwitchPictures {
    std::shared_ptr<const engine::Picture> playing;
    std::shared_ptr<const engine::Picture> muted;
};

SwitchPictures music_switch_pictures();
SwitchPictures sound_switch_pictures();

}  // namespace content
