#pragma once
// Fetching the external ad settings file: an http(s) address, or a file:
// address on disk, through the engine's web requests (with their limits on
// size and time). Callers wait for `done` frame by frame.

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace kravok {

struct ExternalFileFetch {
    bool done = false;
    bool ok = false;
    std::string text;   // the file, when ok
    std::string error;  // why not, otherwise
};

// Starts fetching `url`; the returned record fills in once the fetch is
// done. The request ends with `owner`.
std::shared_ptr<const ExternalFileFetch> fetch_external_settings(engine::World& world,
                                                                 std::string_view url,
                                                                 engine::Object* owner);

}  // namespace kravok
