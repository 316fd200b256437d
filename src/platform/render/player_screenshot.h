#pragma once
// A screenshot the player takes while playing: F12, or on a game pad Back
// and a press of the right stick together (either held while the other
// goes down; the fight uses neither, so a shot costs no move). The picture
// goes to the desktop's pictures folder under a name with the date and
// time, and a notice tells the player where it went.

#include <ctime>
#include <filesystem>

namespace engine {

class Input;

// Whether the player asked for a screenshot in this frame.
bool player_screenshot_asked(const Input& input);

// A file in `folder` named after the time `now` (UTC), such as
// "kravok-2026-12-25_02-51-07.png"; "-2", "-3", ... before ".png" when a
// shot of the same second is there already.
std::filesystem::path player_screenshot_file(const std::filesystem::path& folder, std::time_t now);

}  // namespace engine
