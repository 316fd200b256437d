/*
 * Converts between keys and their names through one table indexed by the Key value. key_name reads
 * its entry directly, while key_from_name tidies the text and searches. The returned names view
 * string literals, so they stay valid for the whole run.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "platform/input/input.h"

namespace engine {
namespace {

// The order must match the Key enum: Num0 is 27, and entry 27 is "0". A missing entry still
// compiles and shifts the names after it.
constexpr std::array<std::string_view, static_cast<int>(Key::Count)> kNames = {
    "unknown",   "a",          "b",        "c",         "d",  "e",     "f",          "g",
    "h",         "i",          "j",        "k",         "l",  "m",     "n",          "o",
    "p",         "q",          "r",        "s",         "t",  "u",     "v",          "w",
    "x",         "y",          "z",        "0",         "1",  "2",     "3",          "4",
    "5",         "6",          "7",        "8",         "9",  "space", "return",     "escape",
    "backspace", "tab",        "left",     "right",     "up", "down",  "left shift", "right shift",
    "left ctrl", "right ctrl", "left alt", "right alt", "f1", "f2",    "f3",         "f4",
    "f5",        "f6",         "f7",       "f8",        "f9", "f10",   "f11",        "f12"};

}  // namespace

std::string_view key_name(Key key) {
    int i = static_cast<int>(key);
    // Count itself is out of range too and reads as "unknown".
    if (i < 0 || i >= static_cast<int>(Key::Count)) return kNames[0];
    return kNames[i];
}

Key key_from_name(std::string_view name) {
    // Settings files are written by hand: case and surrounding blanks do not
    // matter, anything else must match.
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front()))) {
        name.remove_prefix(1);
    }
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) {
        name.remove_suffix(1);
    }
    // The longest name, "right shift", has 11 characters, so longer text is turned away before it
    // is copied.
    if (name.empty() || name.size() > 16) return Key::Unknown;
    std::string lowered(name);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Starts past entry 0, as "unknown" ends in Key::Unknown anyway.
    for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
        if (kNames[i] == lowered) return static_cast<Key>(i);
    }
    return Key::Unknown;
}

}  // namespace engine
