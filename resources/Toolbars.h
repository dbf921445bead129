#pragma once
#include <span>
#include <string>

namespace resources {

// A toolbar resource: its buttons in order (0 marks a separator) and the
// size of one button image. The resource's image strip holds one image per
// button, left to right in that order, separators taking no room; light grey
// 0xC0C0C0 in the strip is transparent.
struct ToolbarResource {
    unsigned id;
    int imageWidth;
    int imageHeight;
    std::span<const unsigned> items;

    // The number of buttons (items that are not separators).
    int ButtonCount() const;
    // The position of command `id` in the image strip, or -1 when absent.
    int ImageIndex(unsigned command) const;
    // The name of the strip's image file among the module's images.
    std::string ImageName() const;
};

constexpr unsigned kSeparator = 0;
constexpr unsigned kTransparentColour = 0xC0C0C0;

// The eleven toolbar resources, in ascending id order.
std::span<const ToolbarResource> AllToolbars();

// Toolbar resource `id`, or nullptr when the module has none.
const ToolbarResource* FindToolbar(unsigned id);

}  // namespace resources
