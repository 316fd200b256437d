/*
 * Detects the player's screenshot request and picks an unused file name for the shot.
 */
#include "platform/render/player_screenshot.h"

#include <string>

#include "platform/input/input.h"
#include "platform/input/pad_buttons.h"

namespace engine {

bool player_screenshot_asked(const Input& input) {
    if (input.key_down(Key::F12)) return true;
    const bool back_down = input.pad_button_down(pad::Back);
    const bool stick_down = input.pad_button_down(pad::RightStick);
    // Either order works, since one button's press is paired with the other being held.
    return (back_down && input.pad_button(pad::RightStick)) ||
           (stick_down && input.pad_button(pad::Back));
}

std::filesystem::path player_screenshot_file(const std::filesystem::path& folder, std::time_t now) {
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "kravok-%Y-%m-%d_%H-%M-%S", &tm);
    std::filesystem::path file = folder / (std::string(stamp) + ".png");
    std::error_code ec;
    // The plain name counts as the first, so numbering starts at 2. A failed check returns false
    // through ec, ending the loop without throwing.
    for (int n = 2; std::filesystem::exists(file, ec); ++n)
        file = folder / (std::string(stamp) + "-" + std::to_string(n) + ".png");
    return file;
}

}  // namespace engine
