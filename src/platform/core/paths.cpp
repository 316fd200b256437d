/*
 * Turns environment variables, the account's entry and the program's own location into the folders
 * for assets, saves, configuration and screenshots. resolve_paths keeps the folders already chosen
 * and asks a default function for each empty one. The helpers report "none" as an empty path, and
 * callers test for it before they append a subfolder. The environment is read through an EnvLookup
 * passed in, so the same rules run on made-up variables.
 */
#include "platform/core/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "platform/core/file_read.h"

namespace engine {
namespace {

// Unset, empty and relative values all become the empty path, which leaves callers a single test.
std::filesystem::path absolute_or_empty(const std::optional<std::string>& value) {
    if (!value || value->empty()) return {};
    std::filesystem::path p(*value);
    return p.is_absolute() ? p : std::filesystem::path();
}

std::filesystem::path home_folder(const EnvLookup& env) {
    std::filesystem::path home = absolute_or_empty(env("HOME"));
    if (!home.empty()) return home;
    // No HOME (a service account, a stripped environment): ask the
    // password database, as the shell would.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
        return absolute_or_empty(std::string(pw->pw_dir));
    }
    return {};
}

// $<xdg_variable>/kravok, else ~/<fallback>/kravok.
std::filesystem::path xdg_folder(const EnvLookup& env, const char* xdg_variable,
                                 const std::filesystem::path& fallback) {
    if (auto xdg = absolute_or_empty(env(xdg_variable)); !xdg.empty()) return xdg / "kravok";
    std::filesystem::path home = home_folder(env);
    // An empty home is passed on untouched: appending to it would give a relative path such as
    // .config/kravok, which depends on the working directory.
    return home.empty() ? home : home / fallback / "kravok";
}

// Whether `path` lies in `folder` (both absolute, links resolved).
bool inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    if (folder.empty() || !folder.is_absolute()) return false;
    // Compares whole path elements, not characters: /b/build2/game is not inside /b/build, though
    // its text starts the same.
    auto [in_folder, in_path] =
        std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    // A trailing separator leaves an empty last element.
    return in_folder == folder.end() ||
           (std::next(in_folder) == folder.end() && in_folder->empty());
}

}  // namespace

std::optional<std::string> process_env(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

PathSources PathSources::of_this_process() {
    PathSources sources;
    std::error_code ec;
    // If the link cannot be read, program stays empty, which default_asset_folder takes as
    // "location unknown".
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) sources.program = exe;
#ifdef KRAVOK_SOURCE_ASSETS
    sources.source_assets = KRAVOK_SOURCE_ASSETS;
    // The program's path has its links resolved; so must the build tree's.
    sources.build_tree = std::filesystem::weakly_canonical(KRAVOK_BUILD_TREE, ec);
#endif
    return sources;
}

std::filesystem::path default_asset_folder(const PathSources& sources) {
    // Taken as it stands, without a check that the folder exists; a relative value is accepted
    // here, unlike the XDG variables.
    if (auto env = sources.env("KRAVOK_ASSETS"); env && !env->empty()) return *env;
    if (sources.program.empty()) {
        // Where nothing else is known, the relative name at least says in
        // the log what was looked for.
        return sources.source_assets.empty() ? std::filesystem::path("assets")
                                             : sources.source_assets;
    }
    // For /usr/games/kravok, bin is /usr/games, share is /usr/share and installed is
    // /usr/share/games/kravok; for /usr/bin/kravok, installed is /usr/share/kravok/assets.
    const std::filesystem::path bin = sources.program.parent_path();
    const std::filesystem::path share = bin.parent_path() / "share";
    const std::filesystem::path installed =
        bin.filename() == "games" ? share / "games" / "kravok" : share / "kravok" / "assets";
    // The first existing directory wins, so assets beside the program hide an installed set. A
    // lookup error counts as not there.
    for (const auto& candidate : {bin / "assets", bin.parent_path() / "assets",
                                  share / "kravok" / "assets", share / "games" / "kravok"}) {
        std::error_code ec;
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    if (!sources.source_assets.empty() && inside(sources.program, sources.build_tree))
        return sources.source_assets;
    return installed;
}

std::filesystem::path default_data_folder(const EnvLookup& env) {
    return xdg_folder(env, "XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path default_config_folder(const EnvLookup& env) {
    return xdg_folder(env, "XDG_CONFIG_HOME", ".config");
}

std::filesystem::path user_dirs_entry(std::string_view text, std::string_view name,
                                      const std::filesystem::path& home) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a newline, end is npos and substr takes all that is left, so a last line with no
        // line end is still read.
        std::string_view rest = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (rest.substr(0, name.size()) != name) continue;
        rest.remove_prefix(name.size());
        // Requiring '=' straight after the name rejects longer names that merely begin with it.
        // The size test comes first because rest[1] needs it; ="" is the shortest form let
        // through, and it yields an empty path.
        if (rest.size() < 3 || rest.front() != '=' || rest[1] != '"' || rest.back() != '"')
            continue;
        // Drops the equals sign and both quotes: ="$HOME/Pics" has 13 characters, and the 10 from
        // index 2 are $HOME/Pics.
        rest = rest.substr(2, rest.size() - 3);
        constexpr std::string_view kHome = "$HOME";
        if (rest.substr(0, kHome.size()) == kHome) {
            if (home.empty()) return {};
            // The slashes after $HOME must go, because appending a path that starts with '/' would
            // replace home instead of extending it.
            rest.remove_prefix(kHome.size());
            while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
            // "$HOME/" alone is how the desktop says "no such folder".
            return rest.empty() ? std::filesystem::path() : home / std::string(rest);
        }
        std::filesystem::path p{std::string(rest)};
        return p.is_absolute() ? p : std::filesystem::path();
    }
    return {};
}

std::filesystem::path default_pictures_folder(const EnvLookup& env) {
    const std::filesystem::path home = home_folder(env);
    std::filesystem::path pictures = absolute_or_empty(env("XDG_PICTURES_DIR"));
    if (pictures.empty()) {
        // The config home is the parent of the game's own config folder.
        const std::filesystem::path config = default_config_folder(env);
        // Read like any file from outside: a pipe or a huge file there must
        // not hold up the start.
        if (!config.empty()) {
            if (auto text = read_regular_file(config.parent_path() / "user-dirs.dirs",
                                              kMaxDataFileBytes, nullptr))
                pictures = user_dirs_entry(*text, "XDG_PICTURES_DIR", home);
        }
    }
    // Also reached when user-dirs.dirs is unreadable, lacks the entry or gives "$HOME/" alone.
    if (pictures.empty() && !home.empty()) pictures = home / "Pictures";
    return pictures.empty() ? pictures : pictures / "Kravok";
}

Paths resolve_paths(const Paths& chosen, const PathSources& sources) {
    Paths paths = chosen;
    if (paths.assets.empty()) paths.assets = default_asset_folder(sources);
    if (paths.data.empty()) paths.data = default_data_folder(sources.env);
    if (paths.config.empty()) paths.config = default_config_folder(sources.env);
    return paths;
}

}  // namespace engine
