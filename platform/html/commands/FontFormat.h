#pragma once
// The character formats that carry a value: the font's face, its size
// (1 to 7), the text colour and the background colour. Face, size and
// colour go on as FONT attributes (face, size, color), the background as a
// SPAN's background-color style; all are also read from the CSS that gives
// them (font-family, color, background-color) on any element above the
// text. Values are compared as the engine gives them: colours "#rrggbb",
// sizes in decimal, faces as written.
#include <string>

#include "platform/html/commands/InlineFormat.h"

namespace html {

class FontFormat final : public InlineFormat {
  public:
    enum class Kind { Face, Size, Color, Back };
    // `value`: what Apply puts on (ignored for reading and removing).
    FontFormat(Kind kind, std::u16string value = {}) : kind_(kind), value_(std::move(value)) {}
    // The kind a font command (name, size, fore or back colour) sets.
    static Kind KindOf(uint32_t id);

    std::optional<std::u16string> ValueOf(Element& e) const override;
    bool Carries(Element& e) const override;
    void Strip(EditContext& context, Element* e) const override;
    Ref<Element> Make(Document* document) const override;
    bool PutOn(Element* e) const override;

  private:
    const char16_t* Attribute() const;  // null for Back
    const char16_t* Property() const;
    std::optional<std::u16string> Normal(std::u16string_view raw) const;
    Kind kind_;
    std::u16string value_;
};

}  // namespace html
