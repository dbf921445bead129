#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <mutex>
#include <string>

namespace gdi::text {

// One FreeType library and every face opened from it, for the whole process.
// FreeType objects are not thread-safe, so every call into FreeType made by
// the text layer holds Lock(). Faces stay open until exit: there are only as
// many as there are font files in use.
class FaceCache {
  public:
    static std::recursive_mutex& Lock();
    // The face of file `path`, index `index`, or null if it cannot be opened.
    // Caller holds Lock().
    static FT_Face Open(const std::string& path, int index);
    // The library itself (null if FreeType could not start). Caller holds Lock().
    static FT_Library Library();
};

}  // namespace gdi::text
