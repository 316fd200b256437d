#pragma once
// Reading a file that comes from outside the program (an asset, an input
// script, a settings file): only a regular file, only up to a size cap, and
// never waiting on a pipe or a device. A directory, a FIFO, /dev/zero or a
// file that outgrows its cap is refused with a reason, not read.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The cap for the game's own data files (JSON, lists, mappings).
inline constexpr std::size_t kMaxDataFileBytes = 4u * 1024u * 1024u;

// The whole file, or nullopt with `why` saying what is wrong ("it is a
// directory", "it is larger than 4 MiB", the system's reason).
std::optional<std::string> read_regular_file(const std::filesystem::path& path,
                                             std::size_t max_bytes, std::string* why);

}  // namespace engine
