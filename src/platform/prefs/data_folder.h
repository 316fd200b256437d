#pragma once
// Where the player's saved progress lives: $XDG_DATA_HOME/kravok, else
// ~/.local/share/kravok. The --data-dir flag overrides both.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Looks an environment variable up; nullopt when it is unset.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// The process environment.
std::optional<std::string> process_env(const char* name);

// The default data folder. XDG_DATA_HOME counts only when it is an absolute
// path (the XDG rules say relative ones are to be ignored); HOME likewise.
// Empty when neither gives a usable folder.
std::filesystem::path default_data_folder(const EnvLookup& env = process_env);

}  // namespace engine
