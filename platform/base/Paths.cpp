/*
 * Finds folders and module paths from the environment, the dynamic loader and plain string
 * cutting.
 */
#include "platform/base/Paths.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

namespace base {

std::string TempFolder() {
    const char* dir = getenv("TMPDIR");
    std::string out = (dir && *dir) ? dir : "/tmp";
    if (out.back() != '/') out += '/';
    return out;
}

std::string ModulePath(const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname || !*info.dli_fname) return {};
    char resolved[PATH_MAX];
    // dladdr gives the main program's name as typed (argv[0]); make it absolute.
    if (realpath(info.dli_fname, resolved)) return resolved;
    // When the path cannot be resolved, the loader's own name is returned, which may be relative.
    return info.dli_fname;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    // Cutting just past the last slash keeps it: "/a/b.so" gives "/a/".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace base
