#pragma once
// The control's relative paths: a host gives paths relative to its base URL,
// the engine holds and reports absolute ones, and the host gets its own
// relative paths back when it reads the document.
#include <map>
#include <string>
#include <string_view>

namespace control {

// `relative` resolved against `base` with `separator` ('/' or '\\'); empty
// when base is empty or relative is shorter than three characters.
std::string ResolvePath(std::string_view base, std::string_view relative, char separator);

// For each resolved path A and the path R the host gave: "file://" A, then
// "file:///" A, then any remaining A become R, in the map's order.
using PathMap = std::map<std::string, std::string>;
std::string RestoreRelativePaths(std::string text, const PathMap& paths);

}  // namespace control
