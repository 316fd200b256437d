#pragma once
// Where the game's files are, decided in one place:
//   assets  what the game ships and only reads (data files, animations)
//   data    what the player keeps (saved progress)
//   config  what a player may edit by hand (extra pad mappings)
// Each has a flag (--assets-dir, --data-dir, --config-dir) that wins over
// everything else, so a package install, a test or an Android shell passes
// its own folders. Without one:
//   assets  $KRAVOK_ASSETS, else next to the program (assets/ beside it or
//           one folder up; ../share/kravok/assets or, from a games folder,
//           ../share/games/kravok, as an install lays it out), else, for
//           a program still in the build tree it was built in, the source
//           tree's assets/. An installed program never reads a source
//           tree: without its data it names the install's folder, and the
//           log says what is missing there.
//   data    $XDG_DATA_HOME/kravok, else ~/.local/share/kravok
//   config  $XDG_CONFIG_HOME/kravok, else ~/.config/kravok
// XDG variables count only when they hold an absolute path, as the XDG
// rules ask; without HOME the account's home folder is used.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Paths {
    std::filesystem::path assets;
    std::filesystem::path data;    // empty: nowhere to save (an in-memory store)
    std::filesystem::path config;  // empty: no player configuration
};

// Looks an environment variable up; nullopt when it is unset.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> process_env(const char* name);

// What the defaults are drawn from; a test fills in its own.
struct PathSources {
    EnvLookup env = process_env;
    // The running program's file (links resolved); empty when unknown.
    std::filesystem::path program;
    // The assets of the source tree the program was built from, and the
    // build tree it was built in: the first serves programs in the second.
    std::filesystem::path source_assets;
    std::filesystem::path build_tree;

    // This process: its environment, its program file, its build's source tree.
    static PathSources of_this_process();
};

// `chosen` holds the folders given by flags (empty: not given); the rest
// are filled in from `sources`.
Paths resolve_paths(const Paths& chosen,
                    const PathSources& sources = PathSources::of_this_process());

std::filesystem::path default_asset_folder(
    const PathSources& sources = PathSources::of_this_process());
// Empty when neither the environment nor the account names a home.
std::filesystem::path default_data_folder(const EnvLookup& env = process_env);
std::filesystem::path default_config_folder(const EnvLookup& env = process_env);
// Where the player's screenshots go: the desktop's pictures folder
// ($XDG_PICTURES_DIR, else the one user-dirs.dirs in the config home names,
// else ~/Pictures), in a folder "Kravok" of its own. Empty without a home.
std::filesystem::path default_pictures_folder(const EnvLookup& env = process_env);

// The folder a user-dirs.dirs text (the desktop's own list of its folders,
// lines of NAME="$HOME/Folder" or NAME="/absolute/folder") names `name`:
// absolute, under `home` for a "$HOME" entry, or empty when there is none.
std::filesystem::path user_dirs_entry(std::string_view text, std::string_view name,
                                      const std::filesystem::path& home);

}  // namespace engine
