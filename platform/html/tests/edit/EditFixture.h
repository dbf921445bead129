/*
 * Turns a short string such as "<p>a[b]c</p>" into a parsed document with an edit context and two
 * remembered positions, and prints positions back as "|" so that tests can compare plain strings.
 * Construction parses the text, cuts out the markers and then asks for the context, in that order.
 * The ranges and printers work on the live document afterwards, while the two stored positions are
 * plain values taken before any edit.
 */
#pragma once
// A document made from body markup with the markers "[" and "]" in its
// text (taken out before editing starts), and a printer that shows
// positions as "|" inside the body's markup.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/Utf.h"
#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/Document.h"
#include "platform/html/dom/Serializer.h"
#include "platform/html/edit/EditContext.h"
#include "platform/html/edit/TextRange.h"
#include "platform/html/edit/TreeCheck.h"

namespace edittest {

inline std::u16string U(const std::string& s) {
    return base::Utf8ToUtf16(s);
}
inline std::string N(const std::u16string& s) {
    return base::Utf16ToUtf8(s);
}

struct Doc {
    html::Ref<html::Document> doc;
    std::shared_ptr<html::EditContext> ctx;
    html::Position open, close;  // where "[" and "]" stood (null when absent)

    explicit Doc(const std::string& body) {
        doc = html::Document::Parse(U("<html><head></head><body>" + body + "</body></html>"));
        // The opening marker is taken first, while the closing one is still in the text; Take
        // corrects the first position if the second removal shifts it. Both go before the context
        // is asked for, so the cuts do not show up as steps to undo.
        Take(u'[', &open);
        Take(u']', &close);
        ctx = html::EditContext::For(doc.get());
    }
    html::Element* body() const { return doc->body(); }
    std::string Body() const { return N(html::Serializer::InnerHtml(doc->body())); }
    std::string Whole() const { return N(html::Serializer::InnerHtml(doc->documentElement())); }
    std::unique_ptr<html::TextRange> Range() const {
        // Without "[" the range starts at the start of the body; without "]" it is collapsed at
        // its start.
        html::Position a = open.IsNull() ? html::Position::StartOf(body()) : open;
        html::Position b = close.IsNull() ? a : close;
        return html::TextRange::Create(ctx, a, b);
    }
    std::string Check() const { return html::TreeCheck::Check(doc.get(), ctx->pointers()); }

    // The body's markup with "|" at p (tags in upper case, attributes as
    // the serializer writes them are not needed here: names only).
    std::string Mark(html::Position p) const { return Mark(p, p); }
    std::string Mark(html::Position a, html::Position b) const {
        std::u16string out;
        Print(body(), a, b, out);
        return N(out);
    }

  private:
    // Finds the first text node in tree order that holds the marker. If none does, the position
    // stays null, which Range() relies on.
    void Take(char16_t marker, html::Position* at) {
        for (html::Node* n = doc->body(); n; n = n->NextInOrder(doc->body())) {
            if (!n->IsText()) continue;
            auto* t = static_cast<html::Text*>(n);
            size_t i = t->data().find(marker);
            if (i == std::u16string::npos) continue;
            t->DeleteData(i, 1);
            *at = {t, i};
            // For "a]b[c" the first cut leaves "a]bc" with open at 3; cutting "]" at 1 moves open
            // back to 2, still between b and c.
            if (marker == u']' && open.node == t && open.offset > i) --open.offset;
            return;
        }
    }
    static void Print(const html::Node* n, html::Position a, html::Position b,
                      std::u16string& out) {
        auto marks = [&](size_t off) {
            if (a.node == n && a.offset == off) out += u'|';
            // Equal positions give one "|", so a collapsed range and a caret print alike.
            if (b.node == n && b.offset == off && !(a == b)) out += u'|';
        };
        if (n->IsCharacterData()) {
            const std::u16string& d = static_cast<const html::CharacterData*>(n)->data();
            if (n->IsComment()) out += u"<!--";
            // Runs one step past the last character, so a position at the end of the text is
            // printed too.
            for (size_t i = 0; i <= d.size(); ++i) {
                marks(i);
                if (i < d.size()) out += d[i];
            }
            if (n->IsComment()) out += u"-->";
            return;
        }
        for (size_t i = 0; i <= n->childCount(); ++i) {
            marks(i);
            const html::Node* c = n->childAt(i);
            // The loop goes one past the last child to print a mark after it; there is no child at
            // that index, so it ends here.
            if (!c) break;
            if (const html::Element* e = html::AsElement(c)) {
                out += u"<" + e->tagName() + u">";
                Print(c, a, b, out);
                // A void element gets no end tag, but children it holds in the tree are still
                // printed.
                if (!html::IsVoidTag(e->tagId())) out += u"</" + e->tagName() + u">";
            } else {
                Print(c, a, b, out);
            }
        }
    }
};

}  // namespace edittest
