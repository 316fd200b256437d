#pragma once
// Game-controller mappings teach SDL the layout of pads it does not know.
// They come as text, one mapping a line, in SDL's own format
// ("GUID,name,a:b0,b:b1,..."), from SDL_GAMECONTROLLERCONFIG (SDL reads it
// itself) or from the game's setting file.

#include <string_view>
#include <vector>

namespace engine {

// The mapping lines of a text: blank lines and "#" comments dropped,
// surrounding blanks trimmed. Lines longer than kMaxPadMappingLine are
// dropped too (no real mapping comes close).
inline constexpr std::size_t kMaxPadMappingLine = 1024;
std::vector<std::string_view> pad_mapping_lines(std::string_view text);

// Hands each line to SDL (its game-controller subsystem must be up); a
// line SDL refuses is logged with its line number. Returns how many SDL
// took.
int add_pad_mappings(std::string_view text);

}  // namespace engine
