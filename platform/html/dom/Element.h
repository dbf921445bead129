#pragma once
// An element: a tag and an ordered list of attributes. Attribute names are
// kept as they were written (the serializer writes them back so) and
// compared without regard to ASCII case. SetAttribute and RemoveAttribute
// are the only ways an attribute changes; both report to the document's
// observers.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/html/dom/Node.h"
#include "platform/html/dom/TagId.h"

namespace html {

enum class Namespace : uint8_t { Html, Svg, MathMl };

struct Attribute {
    std::u16string name;
    std::u16string value;
};

class Element final : public Node {
  public:
    ~Element();
    // `localName` is lower-cased for HTML elements.
    static Ref<Element> Create(Document* document, std::u16string_view localName,
                               Namespace ns = Namespace::Html);

    TagId tagId() const { return static_cast<TagId>(elementTag_); }
    Namespace ns() const { return static_cast<Namespace>(elementNs_); }
    bool Is(TagId id) const { return elementTag_ == id && elementNs_ == 0; }
    const std::u16string& localName() const;
    // The tag name in upper case, as the object model reports it.
    std::u16string tagName() const;

    size_t attributeCount() const { return attributes_ ? attributes_->size() : 0; }
    const Attribute& attributeAt(size_t i) const { return (*attributes_)[i]; }
    // Null when absent. Name matched without regard to ASCII case.
    const std::u16string* GetAttribute(std::u16string_view name) const;
    bool HasAttribute(std::u16string_view name) const { return GetAttribute(name) != nullptr; }
    // The value, or empty when absent.
    std::u16string AttributeOr(std::u16string_view name, std::u16string_view fallback = {}) const;
    // Sets the value; a new attribute goes at `indexIfNew` (the end when past
    // it). InvalidCharacter for a name that markup cannot carry.
    DomError SetAttribute(std::u16string_view name, std::u16string_view value,
                          size_t indexIfNew = static_cast<size_t>(-1));
    // False when there was no such attribute.
    bool RemoveAttribute(std::u16string_view name);
    // Whether markup can carry `name` as an attribute name.
    static bool IsValidAttributeName(std::u16string_view name);

    std::u16string id() const { return AttributeOr(u"id"); }
    std::u16string className() const { return AttributeOr(u"class"); }

    // For the parser: appends without checks or reports (detached elements).
    void AppendAttributeUnobserved(std::u16string name, std::u16string value) {
        Attributes().push_back({std::move(name), std::move(value)});
    }

  private:
    Element(Document* document, const std::u16string* name, TagId tag, Namespace ns);
    // Known HTML tags take their name from a table; the others keep it in
    // the document (see localName).
    bool HasOwnName() const { return elementTag_ == TAGID_UNKNOWN || elementNs_ != 0; }
    size_t FindAttribute(std::u16string_view name) const;
    std::vector<Attribute>& Attributes() {
        if (!attributes_) attributes_ = std::make_unique<std::vector<Attribute>>();
        return *attributes_;
    }

    // Absent until the first attribute: most elements have none.
    std::unique_ptr<std::vector<Attribute>> attributes_;
};

// ASCII case-insensitive comparison, as HTML names compare.
bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b);
std::u16string ToAsciiLower(std::u16string_view s);
std::u16string ToAsciiUpper(std::u16string_view s);

inline Element* AsElement(Node* n) {
    return n && n->IsElement() ? static_cast<Element*>(n) : nullptr;
}
inline const Element* AsElement(const Node* n) {
    return n && n->IsElement() ? static_cast<const Element*>(n) : nullptr;
}

}  // namespace html
