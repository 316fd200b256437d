#pragma once
// The cross-promotion server's plain-text formats and the country reply,
// parsed. Everything here reads text that came from the network, so every
// function takes any bytes at all and never fails loudly: bad text gives
// fewer entries, or none.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kravok {

// The entries of `text` between any of the `separators`, empty ones
// dropped. White space around an entry is trimmed (a list saved with
// Windows line ends, or ending in a line break, still gives clean links).
std::vector<std::string> split_entries(std::string_view text, std::string_view separators);

// Link lists, native game lists and native link files: "," or a line break.
std::vector<std::string> split_list(std::string_view text);
// The top-new-games list reads the picture link file split at "," only.
std::vector<std::string> split_commas(std::string_view text);

// The picture links for slots 1, 2, … (element 0 is slot 1): slot k gets
// the list entry of the k-th picture counted from `first_picture`, wrapping
// from `total_pictures` to 1, at most `slots` of them, stopping early where
// the next entry lies past the end of the list.
std::vector<std::string> picture_link_slots(const std::vector<std::string>& entries,
                                            int first_picture, int total_pictures, int slots);

// A game id cut at its second "-": part 1 is the id up to it (the first "-"
// included), part 2 is cut by the same rule from the character after it.
// An id with at most one "-" is all part 1, with an empty part 2.
struct GameIdParts {
    std::string part1;
    std::string part2;
};
GameIdParts cut_game_id(std::string_view id);

// The country in a geolocation reply: the body split at ",", ":" and the
// double quote, empty tokens dropped, token five. None when there are fewer
// than five tokens, or when token five does not look like a country name
// (longer than kMaxCountryLength, or with control characters), so a broken
// or hostile reply stores nothing.
inline constexpr std::size_t kMaxCountryLength = 64;
std::optional<std::string> country_from_reply(std::string_view body);

// Game ids become part of an address on the makers' server, so only ids
// made of letters, digits, ".", "_" and "-" are used; anything else (a "/",
// "?", "%", "@") could point the request somewhere else.
bool usable_game_id(std::string_view id);

// A downloaded game name as a tile shows it: at most kMaxGameNameBytes
// bytes, cut at a character boundary.
inline constexpr std::size_t kMaxGameNameBytes = 40;
std::string shown_game_name(std::string_view name);

// Whether `link` is a store link to the app `package_id` itself: split at
// "=" with empty pieces dropped, its second piece (up to a following "&"
// or "#") is the package id. Such a link is never shown in a house ad.
bool promotes_app(std::string_view link, std::string_view package_id);

}  // namespace kravok
