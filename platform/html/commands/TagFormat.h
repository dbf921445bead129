#pragma once
// A character format an element's tag gives (bold, italic, underline,
// subscript, superscript), also read from the CSS property that gives the
// same look. Put on as the first tag (B, I, U, SUB, SUP).
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/html/commands/InlineFormat.h"

namespace html {

class TagFormat final : public InlineFormat {
  public:
    // `property` and `values`: the CSS that gives the same look (empty: none).
    TagFormat(std::initializer_list<TagId> tags, std::u16string property,
              std::initializer_list<const char16_t*> values);

    // Bold, italic, underline, subscript or superscript by its command.
    static const TagFormat& OfCommand(uint32_t id);
    static const TagFormat& Bold();
    static const TagFormat& Italic();
    static const TagFormat& Underline();
    static const TagFormat& Strikeout();
    static const TagFormat& Subscript();
    static const TagFormat& Superscript();

    std::optional<std::u16string> ValueOf(Element& e) const override;
    bool Carries(Element& e) const override;
    void Strip(EditContext& context, Element* e) const override;
    Ref<Element> Make(Document* document) const override;

  private:
    bool HasTag(const Element& e) const;
    bool HasStyle(Element& e) const;
    std::vector<TagId> tags_;
    std::u16string property_;
    std::vector<std::u16string> values_;
};

}  // namespace html
