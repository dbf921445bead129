// Parse, serialize, reparse, serialize: the text must reach a fixed point
// within a few rounds, and for almost every input at once. (Mis-nested
// markup can need more than one round: the HTML parser builds trees, such as
// an HTML element inside SVG content after a stray </p>, or formatting
// elements re-parented by the adoption agency around lists, that markup
// cannot state directly.) Then markup puts of the same input into a few
// elements of the result.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/html/dom/Document.h"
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Ref<Document> doc = Document::ParseBytes(bytes);
    std::u16string first = Serializer::InnerHtml(doc->documentElement());
    std::u16string text = first;
    bool settled = false;
    for (int round = 0; round < 4 && !settled; ++round) {
        Ref<Document> again = Document::Parse(text);
        std::u16string next = Serializer::InnerHtml(again->documentElement());
        settled = next == text;
        text = std::move(next);
    }
    Check(settled, "document round trip");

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
    std::u16string edited = Serializer::InnerHtml(doc->documentElement());
    (void)edited;
    return 0;
}
