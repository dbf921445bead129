/*
 * Finds the compiled-in pictures by name and turns a glyph URL into a path beside the module.
 * ModuleImage and ModuleImageNames read the same generated table, while the path functions build
 * on ModuleFolder and do not check that the file exists on disk. The one-argument
 * ResolveResourceUrl hands that folder to the two-argument form.
 */
#include "resources/ModuleImages.h"

#include <cstddef>

#include "platform/base/Paths.h"
#include "resources/GlyphTable.h"

namespace resources {
namespace detail {
struct EmbeddedFile {
    const char* name;
    const unsigned char* data;
    size_t size;
};
// Written by the build from the drawn files (ModuleImageData.cpp).
extern const EmbeddedFile kEmbeddedFiles[];
extern const size_t kEmbeddedFileCount;
}  // namespace detail

namespace {

constexpr std::string_view kGlyphPrefix = "res://curat.dll/GIFS/";

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char a = s[i], b = prefix[i];
        if (a >= 'A' && a <= 'Z') a = char(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = char(b - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}

}  // namespace

std::span<const unsigned char> ModuleImage(std::string_view name) {
    for (size_t i = 0; i < detail::kEmbeddedFileCount; ++i)
        if (name == detail::kEmbeddedFiles[i].name)
            return {detail::kEmbeddedFiles[i].data, detail::kEmbeddedFiles[i].size};
    return {};
}

std::vector<std::string_view> ModuleImageNames() {
    std::vector<std::string_view> names;
    for (size_t i = 0; i < detail::kEmbeddedFileCount; ++i)
        names.push_back(detail::kEmbeddedFiles[i].name);
    return names;
}

std::string ModuleFolder() {
    // The address of a function compiled into this module is passed, so the lookup concerns the
    // library and not the program that loaded it.
    return base::FolderOf(base::ModulePath(reinterpret_cast<const void*>(&ModuleFolder)));
}

std::string ResolveResourceUrl(std::string_view url, std::string_view folder) {
    if (!StartsWithNoCase(url, kGlyphPrefix)) return {};
    const std::string_view name = url.substr(kGlyphPrefix.size());
    for (const GlyphEntry& e : GlyphEntries()) {
        // substr throws when its start lies past the end, so a table URL must be at least as long
        // as the prefix.
        const std::string_view own = std::string_view(e.imageUrl).substr(kGlyphPrefix.size());
        // The name must match byte for byte; the tolerance for case ends with the prefix.
        if (name == own) return std::string(folder) + std::string(name);
    }
    return {};
}

std::string ResolveResourceUrl(std::string_view url) {
    return ResolveResourceUrl(url, ModuleFolder());
}

std::string WaveImagePath() {
    return ModuleFolder() + "bwave.png";
}

}  // namespace resources
