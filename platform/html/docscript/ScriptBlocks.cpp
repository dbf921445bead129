/*
 * Picks the inline JavaScript out of a document and returns its source texts. CollectScriptBlocks
 * walks the SCRIPT elements, drops those with a source file or an event binding, and lets
 * IsJavaScriptBlock judge the rest by their attributes. Names are trimmed and lower-cased before
 * they are compared with a fixed list of MIME types.
 */
#include "platform/html/docscript/ScriptBlocks.h"

#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/Element.h"
#include "platform/html/dom/ElementCollection.h"

namespace html {
namespace {

std::u16string Trimmed(std::u16string_view s) {
    auto space = [](char16_t c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
    };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    // Also lower-cases, which the exact comparisons below depend on.
    return ToAsciiLower(s);
}

bool IsJavaScriptMime(std::u16string_view mime) {
    static constexpr std::u16string_view kTypes[] = {
        u"application/ecmascript",
        u"application/javascript",
        u"application/x-ecmascript",
        u"application/x-javascript",
        u"text/ecmascript",
        u"text/javascript",
        u"text/javascript1.0",
        u"text/javascript1.1",
        u"text/javascript1.2",
        u"text/javascript1.3",
        u"text/javascript1.4",
        u"text/javascript1.5",
        u"text/jscript",
        u"text/livescript",
        u"text/x-ecmascript",
        u"text/x-javascript",
    };
    // The whole string must match, so a type with parameters, such as "text/javascript;
    // charset=utf-8", is not accepted.
    for (std::u16string_view t : kTypes)
        if (mime == t) return true;
    return false;
}

}  // namespace

bool IsJavaScriptBlock(const std::u16string* type, const std::u16string* language) {
    // A type of spaces alone is not empty, so it decides here and, trimmed to nothing, matches no
    // entry. An empty type falls through to the language.
    if (type && !type->empty()) return IsJavaScriptMime(Trimmed(*type));
    if (language && !language->empty()) {
        std::u16string lang = Trimmed(*language);
        // "JavaScript1.2" becomes "text/javascript1.2", which is listed; "VBScript" becomes
        // "text/vbscript", which is not.
        return lang == u"jscript" || IsJavaScriptMime(u"text/" + lang);
    }
    return true;
}

std::vector<std::u16string> CollectScriptBlocks(Document* document) {
    std::vector<std::u16string> blocks;
    Ref<ElementCollection> scripts = document->GetElementsByTagName(u"script");
    for (size_t i = 0; i < scripts->length(); ++i) {
        Element* e = scripts->item(i);
        // The presence of the attribute counts, even with an empty value.
        if (e->HasAttribute(u"src") || e->HasAttribute(u"for") || e->HasAttribute(u"event"))
            continue;
        if (!IsJavaScriptBlock(e->GetAttribute(u"type"), e->GetAttribute(u"language"))) continue;
        // A script's source may be spread over several text nodes, which are joined in order. An
        // element without text still adds an empty block.
        std::u16string text;
        for (Node* c = e->firstChild(); c; c = c->nextSibling())
            if (c->IsText()) text += static_cast<CharacterData*>(c)->data();
        blocks.push_back(std::move(text));
    }
    return blocks;
}

}  // namespace html
