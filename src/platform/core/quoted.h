#pragma once
// Outside text (a word of an input script, a file name, a server's answer)
// put into a log line or an error message: in single quotes, with control
// characters and bytes that are no UTF-8 written as escapes, and cut short
// when long, so that no file can colour, rewrite or flood the terminal.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kQuotedMaxBytes = 120;

// 'text', escaped (\n, \t, \xNN) and, past `max_bytes` of input, cut with
// "..." and the full length.
std::string quoted_text(std::string_view text, std::size_t max_bytes = kQuotedMaxBytes);
// A path, the same way; paths are seldom short, so they get more room.
std::string quoted_path(const std::filesystem::path& path);

}  // namespace engine
