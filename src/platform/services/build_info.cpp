/*
 * Collects the program's version, commit and library versions once and formats them as text for a
 * report. build_info_text() goes through build_info(), which fills the shared record on its first
 * call.
 */
#include "platform/services/build_info.h"

#include <LinearMath/btScalar.h>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <curl/curl.h>
#include <sqlite3.h>

#include <string>

#include "git_commit.h"

namespace engine {
namespace {

std::string dotted(const SDL_version& v) {
    return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}

BuildInfo read_build_info() {
    BuildInfo info;
    info.version = KRAVOK_VERSION;
    info.commit = KRAVOK_GIT_COMMIT;
    SDL_version sdl;
    SDL_GetVersion(&sdl);
    info.libraries.emplace_back("SDL", dotted(sdl));
    info.libraries.emplace_back("SDL_image", dotted(*IMG_Linked_Version()));
    info.libraries.emplace_back("SDL_mixer", dotted(*Mix_Linked_Version()));
    info.libraries.emplace_back("SDL_ttf", dotted(*TTF_Linked_Version()));
    // Bullet numbers its versions as major * 100 + minor.
    const int bullet = btGetVersion();
    // Splits the number back into its parts: 325 gives "3.25".
    info.libraries.emplace_back("Bullet",
                                std::to_string(bullet / 100) + "." + std::to_string(bullet % 100));
    info.libraries.emplace_back("SQLite", sqlite3_libversion());
    info.libraries.emplace_back("curl", curl_version_info(CURLVERSION_NOW)->version);
    return info;
}

}  // namespace

// The static local is initialised on the first call, once even if several threads arrive together.
// The returned reference stays valid while the program runs, so callers need no copy.
const BuildInfo& build_info() {
    static const BuildInfo info = read_build_info();
    return info;
}

std::string build_info_text() {
    const BuildInfo& info = build_info();
    std::string text = "kravok " + info.version;
    // An unknown commit leaves out the whole bracketed part, not just the hash.
    if (!info.commit.empty()) text += " (commit " + info.commit + ")";
    text += "\n";
    for (const auto& [library, version] : info.libraries)
        text += "  " + library + " " + version + "\n";
    return text;
}

}  // namespace engine
