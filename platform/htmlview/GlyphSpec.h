#pragma once
// One entry of the engine's glyph table as the view uses it: the image
// drawn at an element's opening tag, closing tag or both.
#include <string>

namespace htmlview {

struct GlyphSpec {
    enum Kind { Opening = 0, Closing = 1, Both = 2 };
    std::u16string tag;  // compared without regard to case; "comment" for comments
    std::string url;
    int kind = Opening;
    int width = 20;
    int height = 15;
};

}  // namespace htmlview
