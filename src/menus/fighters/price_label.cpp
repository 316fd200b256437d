/*
 * Turns the text of a price label into a whole number or refuses it.
 */
#include "menus/fighters/price_label.h"

#include <charconv>
#include <string>

#include "platform/core/log.h"
#include "platform/ui/text.h"

namespace kravok {

std::optional<int> read_price(const engine::Text* label, const char* what) {
    const std::string text = label ? label->text() : std::string();
    int price = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, price);
    // The parse must use up the whole text: "250" passes, while "250 coins", "+250" and a number
    // too big for int are refused.
    if (text.empty() || error != std::errc() || at != end || price < 0) {
        engine::log_error(std::string(what) + ": the price label \"" + text +
                          "\" is no price; nothing was bought");
        return std::nullopt;
    }
    return price;
}

}  // namespace kravok
