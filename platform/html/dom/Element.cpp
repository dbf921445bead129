/*
 * Keeps an element's name and its attribute list. A known HTML tag stores just a tag byte and
 * reads its name from a shared table; other elements have an interned name in the document,
 * entered by the constructor and dropped by the destructor. Attribute changes find their slot with
 * FindAttribute, edit the list, advance the document's version and then, if the element is
 * connected, report to observers.
 */
#include "platform/html/dom/Element.h"

#include "platform/html/dom/Document.h"

namespace html {

static char16_t LowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

std::u16string ToAsciiLower(std::u16string_view s) {
    std::u16string out(s);
    for (char16_t& c : out) c = LowerAscii(c);
    return out;
}

std::u16string ToAsciiUpper(std::u16string_view s) {
    std::u16string out(s);
    for (char16_t& c : out)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    return out;
}

// HTML names are folded before the lookup, so `DIV` and `div` give one tag id. Foreign names keep
// their case and get TAGID_UNKNOWN, except the roots `svg` and `math`; Is() also wants the HTML
// namespace, so it does not match those two.
Ref<Element> Element::Create(Document* document, std::u16string_view localName, Namespace ns) {
    std::u16string name =
        ns == Namespace::Html ? ToAsciiLower(localName) : std::u16string(localName);
    TagId tag = ns == Namespace::Html ? TagIdForName(name) : TAGID_UNKNOWN;
    if (ns == Namespace::Svg && EqualsIgnoringCase(name, u"svg")) tag = TAGID_SVG;
    if (ns == Namespace::MathMl && EqualsIgnoringCase(name, u"math")) tag = TAGID_MATH;
    return Ref<Element>(new Element(document, document->InternName(name), tag, ns));
}

Element::Element(Document* document, const std::u16string* name, TagId tag, Namespace ns)
    : Node(document, NodeType::Element) {
    static_assert(TAGID_LAST < 256, "tag identifiers are kept in a byte");
    elementTag_ = static_cast<uint8_t>(tag);
    elementNs_ = static_cast<uint8_t>(ns);
    // HasOwnName reads both bytes, so they must be set before this.
    if (HasOwnName()) document->SetNameOf(this, name);
}

Element::~Element() {
    // The entry is keyed by this address, so it has to go before the memory can be reused.
    if (HasOwnName()) document()->SetNameOf(this, nullptr);
}

const std::u16string& Element::localName() const {
    static const std::vector<std::u16string> known = [] {
        std::vector<std::u16string> v(TAGID_LAST + 1);
        for (int32_t i = 0; i <= TAGID_LAST; ++i) v[static_cast<size_t>(i)] = TagNameForId(i);
        return v;
    }();
    if (HasOwnName()) return *document()->NameOf(this);
    return known[elementTag_];
}

std::u16string Element::tagName() const {
    return ToAsciiUpper(localName());
}

// Gives the first match, or the largest size_t when there is none. Callers test against
// attributeCount(), which is 0 while the list is unallocated, so one comparison covers both cases.
size_t Element::FindAttribute(std::u16string_view name) const {
    for (size_t i = 0; i < attributeCount(); ++i)
        if (EqualsIgnoringCase((*attributes_)[i].name, name)) return i;
    return static_cast<size_t>(-1);
}

const std::u16string* Element::GetAttribute(std::u16string_view name) const {
    size_t i = FindAttribute(name);
    return i < attributeCount() ? &(*attributes_)[i].value : nullptr;
}

std::u16string Element::AttributeOr(std::u16string_view name, std::u16string_view fallback) const {
    const std::u16string* v = GetAttribute(name);
    return v ? *v : std::u16string(fallback);
}

bool Element::IsValidAttributeName(std::u16string_view name) {
    if (name.empty()) return false;
    for (char16_t c : name) {
        switch (c) {
            case u' ':
            case u'\t':
            case u'\n':
            case u'\f':
            case u'\r':
            case u'/':
            case u'>':
            case u'=':
            case u'"':
            case u'\'':
            case u'<':
            case 0:
                return false;
            default:
                if (c < 0x20 || c == 0x7F) return false;
        }
    }
    return true;
}

DomError Element::SetAttribute(std::u16string_view name, std::u16string_view value,
                               size_t indexIfNew) {
    size_t i = FindAttribute(name);
    std::optional<std::u16string> old;
    if (i < attributeCount()) {
        Attribute& a = (*attributes_)[i];
        // An equal value leaves the version alone, so collections keep their cached lists and
        // observers hear nothing.
        if (a.value == value) return DomError::None;
        old = std::move(a.value);
        a.value = std::u16string(value);
    } else {
        if (!IsValidAttributeName(name)) return DomError::InvalidCharacter;
        std::vector<Attribute>& list = Attributes();
        // With 3 attributes, an index of 7 or the default becomes 3, the end.
        i = std::min(indexIfNew, list.size());
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(i),
                    Attribute{std::u16string(name), std::u16string(value)});
    }
    // The version moves first, so an observer that looks at a collection gets a rebuilt one. An
    // `old` without a value marks an attribute that was added.
    document()->Touch();
    if (connected()) document()->NotifyAttributeChanged(this, (*attributes_)[i].name, old, i);
    return DomError::None;
}

bool Element::RemoveAttribute(std::u16string_view name) {
    size_t i = FindAttribute(name);
    if (i >= attributeCount()) return false;
    // Moved out before the erase so that observers still get the name as written and the last
    // value.
    Attribute gone = std::move((*attributes_)[i]);
    attributes_->erase(attributes_->begin() + static_cast<std::ptrdiff_t>(i));
    document()->Touch();
    if (connected()) document()->NotifyAttributeChanged(this, gone.name, gone.value, i);
    return true;
}

}  // namespace html
