/*
 * Knows how each font value is written in markup, and how to read, remove and add it. Attribute
 * and Property name the places for a kind, and null from either means that place is not used.
 * Whatever is read passes through Normal, so different spellings of one value compare equal.
 * Value_ is used as it stands, so it must already be in that form.
 */
#include "platform/html/commands/FontFormat.h"

#include "platform/html/commands/Colors.h"
#include "platform/html/commands/CommandIds.h"
#include "platform/html/dom/InlineStyle.h"

namespace html {

FontFormat::Kind FontFormat::KindOf(uint32_t id) {
    switch (id) {
        case IDM_FONTNAME:
            return Kind::Face;
        case IDM_FONTSIZE:
            return Kind::Size;
        case IDM_FORECOLOR:
            return Kind::Color;
        // Every other id counts as background, so the font dialog's id must be dealt with before
        // calling this.
        default:
            return Kind::Back;
    }
}

const char16_t* FontFormat::Attribute() const {
    switch (kind_) {
        case Kind::Face:
            return u"face";
        case Kind::Size:
            return u"size";
        case Kind::Color:
            return u"color";
        default:
            return nullptr;
    }
}

const char16_t* FontFormat::Property() const {
    switch (kind_) {
        case Kind::Face:
            return u"font-family";
        case Kind::Size:
            return nullptr;  // CSS sizes are not the engine's 1 to 7
        case Kind::Color:
            return u"color";
        default:
            return u"background-color";
    }
}

std::optional<std::u16string> FontFormat::Normal(std::u16string_view raw) const {
    switch (kind_) {
        case Kind::Face: {
            std::u16string face;
            // Quotes are dropped wherever they stand, so CSS's "'Courier New', serif" matches the
            // attribute form "Courier New, serif".
            for (char16_t c : raw)
                if (c != u'"' && c != u'\'') face += c;
            if (face.empty()) return std::nullopt;
            return face;
        }
        case Kind::Size: {
            // "+1" and "-2" are relative to the default size, 3.
            int sign = 0;
            if (!raw.empty() && (raw[0] == u'+' || raw[0] == u'-')) {
                sign = raw[0] == u'+' ? 1 : -1;
                raw.remove_prefix(1);
            }
            if (raw.size() != 1 || raw[0] < u'0' || raw[0] > u'9') return std::nullopt;
            int n = raw[0] - u'0';
            if (sign) n = 3 + sign * n;
            // Results outside the scale are clamped: "+1" gives 3 + 1 = 4, "-2" gives 1, and "+6"
            // gives 9 and so 7. Two digits, as in "12", were already turned down.
            n = n < 1 ? 1 : n > 7 ? 7 : n;
            return std::u16string(1, static_cast<char16_t>(u'0' + n));
        }
        default: {
            uint32_t bgr = 0;
            if (!ParseColor(raw, &bgr)) return std::nullopt;
            return FormatColor(bgr);
        }
    }
}

std::optional<std::u16string> FontFormat::ValueOf(Element& e) const {
    // An attribute that Normal rejects does not end the search; the style is still tried.
    if (const char16_t* a = Attribute(); a && e.Is(TAGID_FONT))
        if (const std::u16string* v = e.GetAttribute(a))
            if (auto n = Normal(*v)) return n;
    // Any element may give a background through bgcolor, a table cell for instance.
    if (kind_ == Kind::Back)
        if (const std::u16string* v = e.GetAttribute(u"bgcolor"))
            if (auto n = Normal(*v)) return n;
    if (const char16_t* p = Property(); p && e.HasAttribute(u"style")) {
        std::u16string v = InlineStyle(&e).Get(p);
        if (!v.empty()) return Normal(v);
    }
    return std::nullopt;
}

// Narrower than ValueOf: only FONT and SPAN count, so a cell's bgcolor is read but not reported as
// carried here. For the attribute, presence is enough, even with a value Normal would refuse.
bool FontFormat::Carries(Element& e) const {
    if (!e.Is(TAGID_FONT) && !e.Is(TAGID_SPAN)) return false;
    if (const char16_t* a = Attribute(); a && e.Is(TAGID_FONT) && e.HasAttribute(a)) return true;
    const char16_t* p = Property();
    return p && e.HasAttribute(u"style") && !InlineStyle(&e).Get(p).empty();
}

void FontFormat::Strip(EditContext& context, Element* e) const {
    // UnwrapIfBare may take the element out of the tree, so it is held until the end.
    Ref<Element> keep(e);
    if (const char16_t* a = Attribute(); a && e->Is(TAGID_FONT)) e->RemoveAttribute(a);
    if (const char16_t* p = Property(); p && e->HasAttribute(u"style")) {
        InlineStyle(e).Set(p, u"");
        // An emptied style attribute is removed as well, or the element would still have an
        // attribute and not be bare.
        if (e->GetAttribute(u"style") && e->GetAttribute(u"style")->empty())
            e->RemoveAttribute(u"style");
    }
    UnwrapIfBare(context, e);
}

Ref<Element> FontFormat::Make(Document* document) const {
    Ref<Element> e = document->CreateElementById(kind_ == Kind::Back ? TAGID_SPAN : TAGID_FONT);
    // The tag chosen above is one PutOn accepts for this kind, so its result needs no test.
    PutOn(e.get());
    return e;
}

// False means the element cannot hold this value and is unchanged: a SPAN takes a background but
// not a face. A value already there is replaced.
bool FontFormat::PutOn(Element* e) const {
    if (kind_ == Kind::Back) {
        if (!e->Is(TAGID_SPAN) && !e->Is(TAGID_FONT)) return false;
        InlineStyle(e).Set(u"background-color", value_);
        return true;
    }
    if (!e->Is(TAGID_FONT)) return false;
    e->SetAttribute(Attribute(), value_);
    return true;
}

}  // namespace html
