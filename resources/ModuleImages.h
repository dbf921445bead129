#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace resources {

// The module's pictures: the toolbar strips (toolbar105.png ...), the
// toolbox image (bitmap102.png), the browse icon (icon124.png), the tag
// glyphs (pbgn.gif ...) and the spell marks' wave (bwave.png). They are drawn
// at build time; each is compiled in and also shipped as a file beside
// libcurat.so, where the engine and the spell marks reach them by path.

// The compiled-in bytes of the image named `name`; empty when there is none.
std::span<const unsigned char> ModuleImage(std::string_view name);
std::vector<std::string_view> ModuleImageNames();

// The folder of the module that holds this code, with its trailing '/'.
std::string ModuleFolder();

// The file behind a glyph URL "res://curat.dll/GIFS/<name>" (scheme, module
// and type compared without regard to case): `folder` followed by the name,
// when the name is one of the module's glyph images; "" for anything else,
// so no URL can reach a file outside the module's own images.
std::string ResolveResourceUrl(std::string_view url, std::string_view folder);
std::string ResolveResourceUrl(std::string_view url);

// bwave.png in the module's folder, the image the spell marks repeat.
std::string WaveImagePath();

}  // namespace resources
