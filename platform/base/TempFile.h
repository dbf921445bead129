#pragma once
#include <string>

namespace base {

// Creates `path` exclusively: it must not exist yet (O_EXCL), a symbolic link
// there is never followed, and only the user may read or write it (0600).
// Returns an open descriptor for writing, or -1 with errno set.
int CreateFileExclusive(const std::string& path);

// Writes all of `data` to a new exclusive file at `path`; false (and no file
// left behind) on any failure.
bool WriteFileExclusive(const std::string& path, const std::string& data);

// Creates a fresh file in the temporary folder named "<stem><suffix>", or
// "<stem>-<n><suffix>" when that name is taken, and returns its path, or ""
// when no file could be made. `fd` receives the open descriptor.
std::string CreateTempFile(const std::string& stem, const std::string& suffix, int* fd);

}  // namespace base
