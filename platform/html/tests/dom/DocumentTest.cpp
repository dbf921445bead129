/*
 * Tests the document tree without COM: live collections, writing and style sheets, element
 * creation, inline styles, and table rows and cells. A test parses a small page or starts from a
 * blank one, changes it through Document, InlineStyle or Table, and compares serialised markup or
 * indexes. Where a collection is tested for being live, it is fetched once and read again after
 * the change.
 */
#include <gtest/gtest.h>

#include "platform/html/dom/InlineStyle.h"
#include "platform/html/dom/Markup.h"
#include "platform/html/dom/Table.h"
#include "platform/html/tests/dom/Golden.h"

using namespace html;

TEST(Document, LiveCollectionFollowsRemovalWhileWalked) {
    // As the spell-mark removal does: walk spans by index, unwrap the marked
    // ones and look at the same index again.
    Ref<Document> d = Document::ParseBytes(
        "<p><span id=m>a</span><span id=m>b</span><span id=k>c</span><span id=m>d</span></p>");
    Ref<ElementCollection> spans = d->GetElementsByTagName(u"SPAN");
    size_t length = spans->length();
    ASSERT_EQ(length, 4u);
    for (size_t i = 0; i < length; ++i) {
        Element* s = spans->item(i);
        // length was read before the loop and stays 4 while the collection shrinks to 1, so later
        // indexes come back null.
        if (!s) continue;
        if (s->id() == u"m") {
            Node* parent = s->parent();
            while (Node* c = s->firstChild()) parent->InsertBefore(Ref<Node>(c), s);
            parent->RemoveChild(s);
            // At i = 0 this wraps size_t round to its maximum and ++i brings it back to 0, which
            // unsigned arithmetic defines. Spans a and b both go at index 0; c then stays there
            // and d goes at index 1.
            --i;
        }
    }
    EXPECT_EQ(BodyHtml(d.get()), "<P>ab<SPAN id=\"k\">c</SPAN>d</P>");
    EXPECT_EQ(spans->length(), 1u);
    EXPECT_EQ(spans->item(1), nullptr);
}

TEST(Document, AllAnchorsAndNamedItems) {
    Ref<Document> d = Document::ParseBytes(
        "<a name=one id=one></a><a href=x>link</a><p id=p><a NAME=two>t</a></p>");
    Ref<ElementCollection> anchors = d->Anchors();
    // The link with just an href has no name and is left out.
    ASSERT_EQ(anchors->length(), 2u);
    EXPECT_EQ(anchors->item(0)->id(), u"one");
    EXPECT_EQ(anchors->item(1)->id(), u"");
    EXPECT_EQ(anchors->Named(u"two").size(), 1u);
    Ref<ElementCollection> all = d->All();
    std::u16string tags;
    for (size_t i = 0; i < all->length(); ++i) tags += all->item(i)->tagName() + u" ";
    // HTML, HEAD and BODY are not in the source; the parser supplies them.
    EXPECT_EQ(tags, u"HTML HEAD BODY A A P A ");
    d->GetElementById(u"p")->Remove();
    EXPECT_EQ(anchors->length(), 1u);
    // Removing P takes the A inside it along, so 7 elements become 5.
    EXPECT_EQ(all->length(), 5u);
}

TEST(Document, WriteReplacesTheTreeButKeepsTheDocument) {
    Ref<Document> d = Document::ParseBytes("<p id=old>x</p>");
    Ref<ElementCollection> ps = d->GetElementsByTagName(u"p");
    // Holds a reference so the element can still be asked about after Write has taken it out of
    // the tree.
    Ref<Element> old(d->GetElementById(u"old"));
    Document* same = d.get();
    d->Write(u"<title>New</title><p>1</p><p>2</p>");
    EXPECT_EQ(d.get(), same);
    EXPECT_EQ(Whole(d.get()), "<HEAD><TITLE>New</TITLE></HEAD><BODY><P>1</P><P>2</P></BODY>");
    EXPECT_EQ(d->title(), u"New");
    // ps was made before the write, and with a lower-case name, yet it counts the two new
    // paragraphs.
    EXPECT_EQ(ps->length(), 2u);
    EXPECT_FALSE(old->connected());
}

TEST(Document, CreateStyleSheetPlacesLinks) {
    Ref<Document> d = Document::ParseBytes(
        "<head><link rel=stylesheet href=a.css><style>p{}</style><meta name=x></head>");
    // The sheets at first are a.css and the STYLE block. -1 appends after them, 0 goes in front,
    // and 99 lies past the end and appends too. The appended links land before the META.
    d->CreateStyleSheet(u"last.css", -1);
    d->CreateStyleSheet(u"first.css", 0);
    d->CreateStyleSheet(u"far.css", 99);
    EXPECT_EQ(N(Serializer::InnerHtml(d->head())),
              "<LINK rel=\"stylesheet\" type=\"text/css\" href=\"first.css\">"
              "<LINK rel=\"stylesheet\" href=\"a.css\"><STYLE>p{}</STYLE>"
              "<LINK rel=\"stylesheet\" type=\"text/css\" href=\"last.css\">"
              "<LINK rel=\"stylesheet\" type=\"text/css\" href=\"far.css\"><META name=\"x\">");
    // A quote in the path stays inside the attribute.
    Ref<Document> b = Document::CreateBlank();
    b->CreateStyleSheet(u"a\"><script>", -1);
    EXPECT_EQ(Whole(b.get()),
              "<HEAD><LINK rel=\"stylesheet\" type=\"text/css\" href=\"a&quot;><script>\"></HEAD>"
              "<BODY></BODY>");
}

TEST(Document, ElementCreationTitleAndDesignMode) {
    Ref<Document> d = Document::CreateBlank();
    struct Case {
        int32_t id;
        const char16_t* tag;
    } ids[] = {{TAGID_FORM, u"FORM"},   {TAGID_SUB, u"SUB"}, {TAGID_SUP, u"SUP"},
               {TAGID_TABLE, u"TABLE"}, {TAGID_A, u"A"},     {TAGID_SPAN, u"SPAN"}};
    for (const Case& c : ids) EXPECT_EQ(d->CreateElementById(c.id)->tagName(), c.tag);
    EXPECT_EQ(d->CreateElementById(TAGID_UNKNOWN), nullptr);
    EXPECT_EQ(d->CreateElementById(100000), nullptr);
    EXPECT_EQ(d->CreateElement(u"a b"), nullptr);
    Ref<Element> a = d->CreateElementWithAttributes(u"A", u"ID=\"bm\" NAME=\"bm\"");
    EXPECT_EQ(N(Serializer::OuterHtml(a.get())), "<A ID=\"bm\" NAME=\"bm\"></A>");
    // The text is read up to the > that closes the tag, and the script after it is dropped.
    Ref<Element> evil = d->CreateElementWithAttributes(u"span", u"x=\"1\"><script>y</script>");
    EXPECT_EQ(N(Serializer::OuterHtml(evil.get())), "<SPAN x=\"1\"></SPAN>");

    d->set_title(u"a < b");
    EXPECT_EQ(Whole(d.get()), "<HEAD><TITLE>a &lt; b</TITLE></HEAD><BODY></BODY>");
    EXPECT_EQ(d->designMode(), u"Inherit");
    // Matched without regard to case and stored in the canonical form On; the refused value below
    // leaves it as it was.
    EXPECT_EQ(d->set_designMode(u"on"), DomError::None);
    EXPECT_EQ(d->designMode(), u"On");
    EXPECT_EQ(d->set_designMode(u"maybe"), DomError::Syntax);
    EXPECT_EQ(d->designMode(), u"On");
}

TEST(Style, PropertiesReadAndWriteThroughTheAttribute) {
    Ref<Document> d = Document::ParseBytes(
        "<div id=a style=\"POSITION: absolute; Z-INDEX: 7; background-image:url(a;b.png)\">x</div>"
        "<div id=b>y</div><div id=c style=\"z-index: auto\"></div>");
    InlineStyle a(d->GetElementById(u"a"));
    EXPECT_EQ(a.Get(u"position"), u"absolute");
    EXPECT_EQ(a.zIndex(), 7);
    // The semicolon inside url() does not end the declaration, and the camel-case name finds
    // background-image.
    EXPECT_EQ(a.Get(u"backgroundImage"), u"url(a;b.png)");
    a.set_zIndex(-3);
    a.Set(u"position", u"");
    a.Set(u"color", u"red; display:none");  // cannot add a declaration
    // position is gone because an empty value removes it, z-index keeps its place in the list, and
    // the semicolon in the colour became a space.
    EXPECT_EQ(a.cssText(),
              u"z-index: -3; background-image: url(a;b.png); color: red  display:none");
    // Both a missing style and z-index: auto read as 0.
    EXPECT_EQ(InlineStyle(d->GetElementById(u"b")).zIndex(), 0);
    EXPECT_EQ(InlineStyle(d->GetElementById(u"c")).zIndex(), 0);
    InlineStyle b(d->GetElementById(u"b"));
    b.set_cssText(u"width: 10px;;height:5px");
    EXPECT_EQ(*d->GetElementById(u"b")->GetAttribute(u"style"), u"width: 10px; height: 5px");
    b.set_cssText(u"");
    EXPECT_FALSE(d->GetElementById(u"b")->HasAttribute(u"style"));
}

TEST(Table, RowsAcrossSectionsInBrowserOrder) {
    Ref<Document> d = Document::ParseBytes(
        "<table id=t><tfoot><tr id=f><td>f</td></tr></tfoot><tbody><tr id=b1><td>1</td></tr>"
        "</tbody><thead><tr id=h><th>h</th></tr></thead><tbody><tr id=b2><td>2</td></tr></tbody>"
        "</table>");
    Element* t = d->GetElementById(u"t");
    Ref<ElementCollection> rows = Table::Rows(t);
    std::u16string order;
    for (size_t i = 0; i < rows->length(); ++i) order += rows->item(i)->id() + u" ";
    // Head rows come first, then the bodies in source order, then the foot, although the source
    // starts with the foot.
    EXPECT_EQ(order, u"h b1 b2 f ");
    EXPECT_EQ(Table::RowIndex(d->GetElementById(u"h")), 0);
    EXPECT_EQ(Table::RowIndex(d->GetElementById(u"b2")), 2);
    EXPECT_EQ(Table::RowIndex(d->GetElementById(u"f")), 3);
    // b2 is row 2 of the table but the first in its own TBODY.
    EXPECT_EQ(Table::SectionRowIndex(d->GetElementById(u"b2")), 0);

    // insertRow(1) goes before row 1 in its section; -1 after the last row.
    Table::InsertRow(t, 1)->SetAttribute(u"id", u"n1");
    Table::InsertRow(t, -1)->SetAttribute(u"id", u"n2");
    order.clear();
    for (size_t i = 0; i < rows->length(); ++i) order += rows->item(i)->id() + u" ";
    // The last row is f, so n2 joins it in the TFOOT and follows it.
    EXPECT_EQ(order, u"h n1 b1 b2 f n2 ");
    DomError e;
    EXPECT_EQ(Table::InsertRow(t, 7, &e), nullptr);
    EXPECT_EQ(e, DomError::IndexSize);
    EXPECT_EQ(Table::DeleteRow(t, 9), DomError::IndexSize);
    EXPECT_EQ(Table::DeleteRow(t, -1), DomError::None);
    // DeleteRow took n2, the last of six.
    EXPECT_EQ(rows->length(), 5u);
}

TEST(Table, InsertRowIntoEmptyTablesAndCells) {
    Ref<Document> d = Document::CreateBlank();
    Ref<Element> t = d->CreateElementById(TAGID_TABLE);
    d->body()->AppendChild(t);
    for (int r = 0; r < 2; ++r) {
        // The table starts without a TBODY: the first InsertRow makes one and the second row goes
        // into it.
        Ref<Element> row = Table::InsertRow(t.get(), -1);
        for (int c = 0; c < 2; ++c)
            Table::InsertCell(row.get(), -1)->AppendChild(d->CreateText(u"x"));
    }
    EXPECT_EQ(BodyHtml(d.get()),
              "<TABLE><TBODY><TR><TD>x</TD><TD>x</TD></TR><TR><TD>x</TD><TD>x</TD></TR></TBODY>"
              "</TABLE>");
    // A table with an empty TBODY gets its first row there, not in a new one.
    Ref<Document> e = Document::ParseBytes("<table id=t><tbody></tbody></table>");
    Table::InsertRow(e->GetElementById(u"t"), 0);
    EXPECT_EQ(BodyHtml(e.get()), "<TABLE id=\"t\"><TBODY><TR></TR></TBODY></TABLE>");
}

TEST(Table, MoveRowCellsAndSpans) {
    Ref<Document> d = Document::ParseBytes(
        "<table id=t><tr id=a><td>a</td></tr><tr id=b><td rowspan=2 colspan=x>b</td>"
        "<th id=c colspan=3>c</th></tr><tr id=c2><td rowspan=0>c</td></tr></table>");
    Element* t = d->GetElementById(u"t");
    Table::MoveRow(t, 0, 1);  // down one
    EXPECT_EQ(Table::RowIndex(d->GetElementById(u"a")), 1);
    Table::MoveRow(t, 1, 0);  // and back up
    EXPECT_EQ(Table::RowIndex(d->GetElementById(u"a")), 0);
    // The target is the index the row ends up with: from a, b, c2 this gives b, c2, a.
    Table::MoveRow(t, 0, 2);
    EXPECT_EQ(Table::RowIndex(d->GetElementById(u"a")), 2);
    DomError err;
    EXPECT_EQ(Table::MoveRow(t, 0, 3, &err), nullptr);
    EXPECT_EQ(err, DomError::IndexSize);

    Element* b = d->GetElementById(u"b");
    Element* c = d->GetElementById(u"c");
    EXPECT_EQ(Table::CellIndex(c), 1);
    EXPECT_EQ(Table::RowSpan(AsElement(b->firstChild())), 2);
    EXPECT_EQ(Table::ColSpan(AsElement(b->firstChild())), 1);  // not a number
    EXPECT_EQ(Table::ColSpan(c), 3);
    // A rowspan of 0 reads as 1, like a value that is not a number.
    EXPECT_EQ(Table::RowSpan(AsElement(d->GetElementById(u"c2")->firstChild())), 1);
    Table::InsertCell(b, 1);
    EXPECT_EQ(Table::CellIndex(c), 2);
    EXPECT_EQ(Table::DeleteCell(b, 0), DomError::None);
    EXPECT_EQ(Table::DeleteCell(b, 5), DomError::IndexSize);
    // b had two cells, gained one and lost the first; the refused delete changed nothing.
    EXPECT_EQ(Table::Cells(b)->length(), 2u);
    EXPECT_EQ(Table::LeadingNumber(u"80%"), 80);
    EXPECT_EQ(Table::LeadingNumber(u"px"), 0);
}
