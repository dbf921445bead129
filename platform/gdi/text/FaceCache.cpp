/*
 * Opens font files through FreeType and hands the same face back on later requests. Open keys the
 * map in TheLibrary by path and face index; the library is started by the first call to Open or
 * Library.
 */
#include "platform/gdi/text/FaceCache.h"

#include <map>
#include <utility>

namespace gdi::text {
namespace {

struct FreeTypeState {
    FT_Library lib = nullptr;
    std::map<std::pair<std::string, int>, FT_Face> faces;
    FreeTypeState() {
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    }
    ~FreeTypeState() {
        // Faces go before the library that owns them.
        for (auto& f : faces) FT_Done_Face(f.second);
        if (lib) FT_Done_FreeType(lib);
    }
};

FreeTypeState& TheLibrary() {
    static FreeTypeState l;
    return l;
}

}  // namespace

std::recursive_mutex& FaceCache::Lock() {
    static std::recursive_mutex m;
    return m;
}

FT_Library FaceCache::Library() {
    return TheLibrary().lib;
}

FT_Face FaceCache::Open(const std::string& path, int index) {
    FreeTypeState& l = TheLibrary();
    if (!l.lib) return nullptr;
    auto key = std::make_pair(path, index);
    auto it = l.faces.find(key);
    if (it != l.faces.end()) return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(l.lib, path.c_str(), index, &face) != 0) face = nullptr;
    // Only scalable faces: bitmap-only files cannot be sized or rotated.
    if (face && !FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        face = nullptr;
    }
    // A null is stored too, so a file that failed is not tried again.
    l.faces.emplace(key, face);
    return face;
}

}  // namespace gdi::text
