/*
 * Tries XDG_DATA_HOME, then HOME, then the password database, and builds the folder from the first
 * absolute path; variables are read through the lookup passed in, so a caller can supply its own.
 */
#include "platform/prefs/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

std::optional<std::string> process_env(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

static std::filesystem::path absolute_or_empty(const std::optional<std::string>& value) {
    if (!value || value->empty()) return {};
    std::filesystem::path p(*value);
    // A relative value such as "data" turns into an empty path, the same as unset.
    return p.is_absolute() ? p : std::filesystem::path();
}

std::filesystem::path default_data_folder(const EnvLookup& env) {
    if (auto xdg = absolute_or_empty(env("XDG_DATA_HOME")); !xdg.empty()) return xdg / "kravok";
    std::filesystem::path home = absolute_or_empty(env("HOME"));
    if (home.empty()) {
        // No HOME (a service account, a stripped environment): ask the
        // password database, as the shell would.
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
            home = absolute_or_empty(std::string(pw->pw_dir));
        }
    }
    // Joining onto an empty home would give a relative path, dependent on the current directory.
    if (home.empty()) return {};
    return home / ".local" / "share" / "kravok";
}

}  // namespace engine
