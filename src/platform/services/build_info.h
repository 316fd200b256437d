#pragma once
// What a bug report needs to say about the program itself: its version,
// the commit it was built from, and the versions of the libraries it runs
// on (as linked, read from the libraries at run time).

#include <string>
#include <utility>
#include <vector>

namespace engine {

struct BuildInfo {
    std::string version;  // the project's version, e.g. "0.1.0"
    std::string commit;   // the short git commit, or empty when unknown
    // (library, version) in a fixed order: SDL and its companions, Bullet,
    // SQLite, curl.
    std::vector<std::pair<std::string, std::string>> libraries;
};

const BuildInfo& build_info();

// "kravok 0.1.0 (commit abc1234)" and a line a library.
std::string build_info_text();

}  // namespace engine
