#pragma once
// A word or a space of the document's text as litehtml lays it out: the
// text node and the UTF-16 range it shows. A piece with no text node is an
// anchor: the one line an empty block keeps in the design view, standing
// for the start of `anchor`; or text the view itself shows (a form
// control's value), with neither.
#include <cstdint>

namespace litehtml {
class element;
}

namespace html {
class Element;
class Text;
}  // namespace html

namespace htmlview {

struct TextPiece {
    litehtml::element* box = nullptr;
    html::Text* text = nullptr;
    html::Element* anchor = nullptr;
    uint32_t start = 0;
    uint32_t length = 0;
    // Text the view shows for `anchor` (a form control's value), not text
    // of the document.
    bool shown = false;
};

}  // namespace htmlview
