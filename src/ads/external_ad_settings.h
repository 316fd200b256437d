#pragma once
// Fetching the external ad settings file: an http(s) address through the
// engine's web requests, or a file: address read from disk. Callers wait
// for `done` frame by frame, as they would for any download.

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace kravok {

struct ExternalFileFetch {
    bool done = false;
    bool ok = false;
    std::string text;   // the file, when ok
    std::string error;  // why not, otherwise
};

// Longest settings file taken; a longer answer is refused.
inline constexpr std::size_t kMaxExternalSettingsBytes = 256 * 1024;

// Starts fetching `url`; the returned record fills in once the fetch is done.
std::shared_ptr<const ExternalFileFetch> fetch_external_settings(engine::World& world,
                                                                 std::string_view url);

}  // namespace kravok
