/*
 * Works out where the registry database file lives, taking the first source that yields a path:
 * the CURAT_REGISTRY variable, an absolute XDG_CONFIG_HOME, HOME, then the user's password entry;
 * an empty string means none of them did.
 */
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include "platform/registry/Registry.h"

namespace registry {

std::string DatabasePath() {
    const char* explicitPath = getenv("CURAT_REGISTRY");
    if (explicitPath && *explicitPath) return explicitPath;
    // A relative XDG_CONFIG_HOME is invalid by its own rules and is ignored.
    const char* config = getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return std::string(config) + "/curat/registry.db";
    const char* home = getenv("HOME");
    std::string folder = (home && *home) ? home : "";
    if (folder.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) folder = pw->pw_dir;
    }
    if (folder.empty()) return "";
    return folder + "/.config/curat/registry.db";
}

}  // namespace registry
