#pragma once
#include <string>

namespace base {

// $TMPDIR (when set and not empty) or /tmp, always with a trailing '/'.
std::string TempFolder();

// Full path of the shared object or executable that contains `address`
// (pass the address of any function of the module); empty when unknown.
std::string ModulePath(const void* address);

// The folder part of a path, with its trailing '/'; "" for a bare name.
std::string FolderOf(const std::string& path);

}  // namespace base
