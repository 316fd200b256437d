/*
 * Splits a text into mapping lines and hands them to SDL one by one, counting those it takes. The
 * lines are views into the caller's text and last only as long as it does.
 */
#include "platform/input/internal/pad_mappings.h"

#include <SDL.h>

#include <string>

#include "platform/core/log.h"

namespace engine {
namespace {

bool blank(char c) {
    // The carriage return counts as blank so that text with CRLF line ends works.
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::vector<std::string_view> pad_mapping_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = trim(text.substr(0, end));
        // Step past the line before the checks below, or a skipped line would be read forever. A
        // last line without a newline leaves text empty.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == '#' || line.size() > kMaxPadMappingLine) continue;
        // SDL reads the line as a C string: a NUL inside would cut it short.
        if (line.find('\0') != std::string_view::npos) continue;
        lines.push_back(line);
    }
    return lines;
}

int add_pad_mappings(std::string_view text) {
    int added = 0;
    int number = 0;
    for (std::string_view line : pad_mapping_lines(text)) {
        ++number;
        std::string mapping(line);
        // SDL returns 1 for a new mapping and 0 for an updated one, and both count as taken.
        if (SDL_GameControllerAddMapping(mapping.c_str()) < 0) {
            log_warning("pad mapping " + std::to_string(number) +
                        " not taken: " + std::string(SDL_GetError()));
        } else {
            ++added;
        }
    }
    return added;
}

}  // namespace engine
