/*
 * Describes each character format as a list of tags plus a CSS property with the values that look
 * the same, so one set of methods serves them all. An element has the format when either its tag
 * or its inline style says so, and Strip has to undo both. New elements are made from the first
 * tag in the list.
 */
#include "platform/html/commands/TagFormat.h"

#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/ElementEdit.h"
#include "platform/html/dom/InlineStyle.h"

namespace html {

const TagFormat& TagFormat::OfCommand(uint32_t id) {
    // An id outside the four named cases gives superscript, so callers must pass only the ids of
    // these formats.
    switch (id) {
        case IDM_BOLD:
            return Bold();
        case IDM_ITALIC:
            return Italic();
        case IDM_UNDERLINE:
            return Underline();
        case IDM_SUBSCRIPT:
            return Subscript();
        default:
            return Superscript();
    }
}

TagFormat::TagFormat(std::initializer_list<TagId> tags, std::u16string property,
                     std::initializer_list<const char16_t*> values)
    : tags_(tags), property_(std::move(property)) {
    for (const char16_t* v : values) values_.emplace_back(v);
}

const TagFormat& TagFormat::Bold() {
    // Built on first use and then shared, so the returned reference stays valid for later callers.
    static const TagFormat f({TAGID_B, TAGID_STRONG}, u"font-weight",
                             {u"bold", u"700", u"800", u"900"});
    return f;
}
const TagFormat& TagFormat::Italic() {
    static const TagFormat f({TAGID_I, TAGID_EM}, u"font-style", {u"italic", u"oblique"});
    return f;
}
const TagFormat& TagFormat::Underline() {
    static const TagFormat f({TAGID_U}, u"text-decoration", {u"underline"});
    return f;
}
const TagFormat& TagFormat::Strikeout() {
    static const TagFormat f({TAGID_STRIKE, TAGID_S}, u"text-decoration", {u"line-through"});
    return f;
}
const TagFormat& TagFormat::Subscript() {
    static const TagFormat f({TAGID_SUB}, u"vertical-align", {u"sub"});
    return f;
}
const TagFormat& TagFormat::Superscript() {
    static const TagFormat f({TAGID_SUP}, u"vertical-align", {u"super"});
    return f;
}

bool TagFormat::HasTag(const Element& e) const {
    for (TagId t : tags_)
        if (e.Is(t)) return true;
    return false;
}

bool TagFormat::HasStyle(Element& e) const {
    if (property_.empty() || !e.HasAttribute(u"style")) return false;
    // The values are searched for within the property's text, since text-decoration may hold
    // several: "underline line-through" matches both Underline and Strikeout. The lower-casing
    // makes "BOLD" match too.
    std::u16string v = ToAsciiLower(InlineStyle(&e).Get(property_));
    for (const std::u16string& want : values_)
        if (v.find(want) != std::u16string::npos) return true;
    return false;
}

std::optional<std::u16string> TagFormat::ValueOf(Element& e) const {
    // The format is either there or not, so an empty string means present and nullopt means
    // absent.
    if (HasTag(e) || HasStyle(e)) return std::u16string();
    return std::nullopt;
}

bool TagFormat::Carries(Element& e) const {
    // A flow block styled bold has a value for ValueOf, yet does not count as a carrier here.
    if (IsFlowBlock(&e)) return false;
    return HasTag(e) || HasStyle(e);
}

void TagFormat::Strip(EditContext& context, Element* e) const {
    // Unwrapping takes the element out of the tree; the reference keeps it alive until the method
    // is done.
    Ref<Element> keep(e);
    if (HasStyle(*e)) InlineStyle(e).Set(property_, u"");
    // Here only the style gave the format, so the element stays, except a SPAN that may have
    // nothing left to say.
    if (!HasTag(*e)) {
        if (e->Is(TAGID_SPAN)) UnwrapIfBare(context, e);
        return;
    }
    // The tag gave the format: without other attributes it goes; with them
    // it becomes a SPAN that keeps them.
    if (e->attributeCount() == 0)
        context.edit().Unwrap(e);
    else
        Rename(context, e, u"span");
}

Ref<Element> TagFormat::Make(Document* document) const {
    // Needs at least one tag in the list; for Bold this makes a B even though STRONG is also
    // recognised.
    return document->CreateElementById(tags_.front());
}

}  // namespace html
