#pragma once
// Purchases read their price back from the label that shows it, so the
// player pays exactly what the screen says.

#include <optional>

namespace engine {
class Text;
}

namespace kravok {

// The label's text as a price: a plain decimal number, 0 or more. nullopt
// (logged, naming `what`) for an empty or malformed label, which buys
// nothing.
std::optional<int> read_price(const engine::Text* label, const char* what);

}  // namespace kravok
