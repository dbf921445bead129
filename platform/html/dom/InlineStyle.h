#pragma once
// An element's `style` attribute seen as a property map. Reads parse the
// attribute as it is now; writes rewrite it (one SetAttribute, so observers
// and undo see a plain attribute change), keeping the other declarations in
// their order. Property names are CSS names (`z-index`) or their object
// model forms (`zIndex`), without regard to case.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace html {

class Element;

class InlineStyle {
  public:
    explicit InlineStyle(Element* element) : element_(element) {}

    // Empty when not set.
    std::u16string Get(std::u16string_view property) const;
    // An empty value removes the declaration.
    void Set(std::u16string_view property, std::u16string_view value);
    // `z-index` as a 32-bit integer; 0 when absent or not a number.
    int32_t zIndex() const;
    void set_zIndex(int32_t z);
    // The declarations as "name: value; name: value".
    std::u16string cssText() const;
    void set_cssText(std::u16string_view text);

    // "zIndex" -> "z-index"; lower case.
    static std::u16string CssName(std::u16string_view property);
    using Declarations = std::vector<std::pair<std::u16string, std::u16string>>;
    static Declarations ParseDeclarations(std::u16string_view text);
    static std::u16string Format(const Declarations& d);

  private:
    void Store(const Declarations& d);
    Element* element_;
};

}  // namespace html
