/*
 * Cuts downloaded text into lists, id parts, a country and display names, and tests ids and store
 * links. One splitting loop serves both list readers and the link test, and the id check reuses
 * the id cutter so that it judges the very parts callers get. The functions share no state, and
 * text handed back to callers is copied, so it outlives the input.
 */
#include "ads/promo/promo_text.h"

#include <cctype>

namespace kravok {
namespace {

constexpr std::string_view kTrimmed = " \t\r\n";

std::string_view trimmed(std::string_view s) {
    std::size_t first = s.find_first_not_of(kTrimmed);
    if (first == std::string_view::npos) return {};
    std::size_t last = s.find_last_not_of(kTrimmed);
    return s.substr(first, last - first + 1);
}

// Where the second "-" of `s` is, or npos.
std::size_t second_dash(std::string_view s) {
    std::size_t first = s.find('-');
    if (first == std::string_view::npos) return std::string_view::npos;
    return s.find('-', first + 1);
}

}  // namespace

std::vector<std::string> split_entries(std::string_view text, std::string_view separators) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // A start equal to the size gives an empty entry, which is dropped; the step to size + 1 then
    // ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(separators, start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view entry = trimmed(text.substr(start, end - start));
        if (!entry.empty()) out.emplace_back(entry);
        start = end + 1;
    }
    return out;
}

std::vector<std::string> split_list(std::string_view text) {
    return split_entries(text, ",\n");
}

std::vector<std::string> split_commas(std::string_view text) {
    return split_entries(text, ",");
}

std::vector<std::string> picture_link_slots(const std::vector<std::string>& entries,
                                            int first_picture, int total_pictures, int slots) {
    std::vector<std::string> out;
    int entry = first_picture;
    while (static_cast<int>(out.size()) < slots) {
        // With 5 entries, first_picture 4, total_pictures 5 and slots 3, entry runs 4, 5, 1. A
        // first_picture below 1 stops here, before the unsigned cast, with an empty result.
        if (entry < 1 || entry > static_cast<int>(entries.size())) break;
        out.push_back(entries[static_cast<std::size_t>(entry - 1)]);
        entry = entry >= total_pictures ? 1 : entry + 1;
    }
    return out;
}

GameIdParts cut_game_id(std::string_view id) {
    std::size_t cut = second_dash(id);
    if (cut == std::string_view::npos) return {std::string(id), {}};
    std::string_view rest = id.substr(cut + 1);
    std::size_t cut2 = second_dash(rest);
    // "a-b-c-d-e" gives "a-b" and "c-d", and the tail is dropped. With no second dash in rest,
    // cut2 is npos and substr takes it all.
    return {std::string(id.substr(0, cut)), std::string(rest.substr(0, cut2))};
}

std::optional<std::string> country_from_reply(std::string_view body) {
    constexpr int kCountryToken = 5;
    int seen = 0;
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find_first_of(",:\"", start);
        if (end == std::string_view::npos) end = body.size();
        // {"a":"b","country":"X"} yields the tokens {, a, b, country and X, so X is taken. Empty
        // tokens fail the first test and leave seen alone.
        if (end > start && ++seen == kCountryToken) {
            std::string_view token = body.substr(start, end - start);
            if (token.size() > kMaxCountryLength) return std::nullopt;
            for (char c : token) {
                // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as
                // control characters without the cast.
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
            }
            return std::string(token);
        }
        start = end + 1;
    }
    return std::nullopt;
}

bool usable_game_id(std::string_view id) {
    if (id.empty() || id.size() > 200) return false;
    for (char ch : id) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
    }
    // Neither part may climb out of its folder on the server either.
    GameIdParts parts = cut_game_id(id);
    // "a-b-.." passes the character loop, but its second part is "..", so it is refused here.
    for (const std::string& part : {parts.part1, parts.part2}) {
        if (part == "." || part == "..") return false;
    }
    return true;
}

std::string shown_game_name(std::string_view name) {
    if (name.size() <= kMaxGameNameBytes) return std::string(name);
    // The name is longer than the limit, so name[cut] exists. If bytes 39 and 40 form one letter,
    // cut drops to 39 and the whole letter goes.
    std::size_t cut = kMaxGameNameBytes;
    // Back off over UTF-8 continuation bytes so a letter is never halved.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return std::string(name.substr(0, cut));
}

bool promotes_app(std::string_view link, std::string_view package_id) {
    // An empty id would otherwise match a link like "x=&y", whose second piece is empty before the
    // "&".
    if (package_id.empty()) return false;
    std::vector<std::string> pieces = split_entries(link, "=");
    if (pieces.size() < 2) return false;
    // "details?id=<app>&hl=en" names the app just as well: the id ends at
    // the next query or fragment separator.
    std::string_view named = pieces[1];
    return named.substr(0, named.find_first_of("&#")) == package_id;
}

}  // namespace kravok
