/*
 * Makes outside text printable on one line. quoted_text walks the input byte by byte: plain ASCII
 * is copied, a multibyte sequence that utf8_length accepts is copied whole, and anything else goes
 * through escape_byte.
 */
#include "platform/core/quoted.h"

namespace engine {
namespace {

// Length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t utf8_length(std::string_view s, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(at);
    std::size_t n = lead >= 0xf0 && lead <= 0xf4 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
    // Tested before the loop below, so a sequence cut off by the end of the text is never read
    // past it.
    if (n == 0 || at + n > s.size()) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) return 0;
    }
    // The C1 controls (a terminal takes U+009B as the start of a command),
    // overlong forms, surrogates and code points past U+10FFFF.
    if (n == 2 && lead == 0xc2 && byte(at + 1) < 0xa0) return 0;
    if (n == 3 && lead == 0xe0 && byte(at + 1) < 0xa0) return 0;
    if (n == 3 && lead == 0xed && byte(at + 1) >= 0xa0) return 0;
    if (n == 4 && lead == 0xf0 && byte(at + 1) < 0x90) return 0;
    if (n == 4 && lead == 0xf4 && byte(at + 1) >= 0x90) return 0;
    return n;
}

void escape_byte(std::string& out, unsigned char c) {
    static const char* hex = "0123456789abcdef";
    switch (c) {
        case '\n':
            out += "\\n";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\'':
            out += "\\'";
            return;
        default:
            // Two hex digits, high half first: byte 27 is written as \x1b.
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
    }
}

}  // namespace

std::string quoted_text(std::string_view text, std::size_t max_bytes) {
    std::string out = "'";
    std::size_t at = 0;
    // The limit is tested between characters, never inside one: with a limit of 120, a three-byte
    // character starting at 119 is still copied whole and ends at 122.
    while (at < text.size() && at < max_bytes) {
        auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '\'') {
            out += static_cast<char>(c);
            ++at;
        } else if (std::size_t n = c >= 0x80 ? utf8_length(text, at) : 0; n > 0) {
            out.append(text.substr(at, n));
            at += n;
        } else {
            // Only this one byte is escaped; decoding starts afresh at the next, so a broken
            // sequence does not swallow the text after it.
            escape_byte(out, c);
            ++at;
        }
    }
    out += "'";
    if (at < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string quoted_path(const std::filesystem::path& path) {
    return quoted_text(path.native(), 4 * kQuotedMaxBytes);
}

}  // namespace engine
