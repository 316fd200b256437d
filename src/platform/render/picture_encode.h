#pragma once
// Pictures turned into file bytes in memory: the sample cross-promotion
// server's pictures are made this way, and tests serve what they encode.

#include <cstdint>
#include <vector>

#include "platform/render/picture.h"

namespace engine {

// Baseline JPEG at `quality` 1..100; empty (logged) when it cannot be made.
std::vector<std::uint8_t> encode_jpeg(const Picture& picture, int quality = 90);
// PNG, lossless; empty (logged) when it cannot be made.
std::vector<std::uint8_t> encode_png(const Picture& picture);

}  // namespace engine
