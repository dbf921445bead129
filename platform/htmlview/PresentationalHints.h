#pragma once
// The style that legacy attributes ask for (FONT face and size, bgcolor,
// cellpadding, border, align, valign, width, height, nowrap...), as
// browsers turn them into style: below the author's style sheets and the
// element's own style attribute. Values are checked and cleaned before they
// become CSS, so an attribute cannot add declarations of its own.
#include <string>

namespace html {
class Element;
}

namespace htmlview {

class PresentationalHints {
  public:
    // CSS declarations ("a: b; c: d;"), empty when the element has none.
    static std::string For(const html::Element* e);
    // An HTML colour attribute ("red", "#f00", "ff0000") as CSS, or "".
    static std::string Color(const std::u16string& value);
    // An HTML length ("10", "10px", "50%") as CSS, or "".
    static std::string Length(const std::u16string& value);
};

}  // namespace htmlview
