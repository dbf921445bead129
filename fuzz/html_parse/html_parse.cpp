// Parse, serialize, reparse, serialize: the text must reach a fixed point
// within a few rounds, and for almost every input at once. (Mis-nested
// markup can need more than one round: the HTML parser builds trees, such as
// an HTML element inside SVG content after a stray </p>, or formatting
// elements re-parented by the adoption agency around lists, that markup
// cannot state directly.) Then markup puts of the same input into a few
// elements of the result, whose markup must settle as well. Last, the input
// as the text of a raw-text element made by DOM calls: its first save must
// read back as the same tree and save as the same markup.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/base/Utf.h"
#include "platform/html/dom/Document.h"
#include "platform/html/dom/Element.h"
#include "platform/html/dom/Markup.h"
#include "platform/html/dom/Serializer.h"
#include "platform/html/dom/Table.h"

using namespace html;

static void Check(bool ok, const char* what) {
    if (!ok) {
        fprintf(stderr, "unstable: %s\n", what);
        abort();
    }
}

// Whether the markup reaches a fixed point of parse and serialize.
static bool Settles(std::u16string text) {
    for (int round = 0; round < 4; ++round) {
        Ref<Document> again = Document::Parse(text);
        std::u16string next = Serializer::InnerHtml(again->documentElement());
        if (next == text) return true;
        text = std::move(next);
    }
    return false;
}

static void CheckRawText(std::string_view bytes) {
    static const char16_t* const kTags[] = {u"script", u"style", u"xmp", u"noframes", u"textarea"};
    Ref<Document> d = Document::CreateBlank();
    Ref<Element> raw = d->CreateElement(kTags[bytes.size() % 5]);
    raw->AppendChild(d->CreateText(base::Utf8ToUtf16(bytes)).get());
    d->body()->AppendChild(raw.get());
    d->body()->AppendChild(d->CreateElement(u"b").get());
    const std::u16string once = u"<body>" + Serializer::InnerHtml(d->body());
    Ref<Document> back = Document::Parse(once);
    Check(back->body()->childCount() == 2, "raw text ends where it did");
    Check(u"<body>" + Serializer::InnerHtml(back->body()) == once, "raw text saved again");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Ref<Document> doc = Document::ParseBytes(bytes);
    Check(Settles(Serializer::InnerHtml(doc->documentElement())), "document round trip");

    // innerHTML puts into the first few elements, and round trips of each.
    Ref<ElementCollection> all = doc->All();
    Node* source = doc->body() ? static_cast<Node*>(doc->body()) : doc.get();
    std::u16string markup = Serializer::InnerHtml(source);
    for (size_t i = 0; i < all->length() && i < 6; ++i) {
        Ref<Element> e(all->item(i));
        if (e->Is(TAGID_HTML)) continue;
        Markup::SetInnerHtml(e.get(), markup);
        Markup::InsertAdjacentHtml(e.get(), u"afterEnd", u"<td>x</td>");
        if (e->Is(TAGID_TABLE)) Table::InsertRow(e.get(), -1);
        (void)Markup::InnerText(e.get());
    }
    // The edited tree settles too: puts into a script or style leave text
    // holding its end tag.
    Check(Settles(Serializer::InnerHtml(doc->documentElement())), "edited round trip");
    CheckRawText(bytes);
    return 0;
}
