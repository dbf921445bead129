/*
 * Tests the COM objects for documents, elements, tables and styles against one small parsed page.
 * ComTest parses the page and wraps the document anew for each test, so a test may change the tree
 * freely. ScriptsReachEveryMemberByName goes through IDispatch with Call; the other tests call the
 * interfaces directly. Out strings are read through Str, which takes them over.
 */
#include <gtest/gtest.h>

#include "platform/html/com/Objects.h"
#include "platform/html/dom/Serializer.h"
#include "platform/html/tests/CallByName.h"

using namespace html;
using html::tests::Call;

namespace {

// Attach takes ownership, so b is freed here and must not be used or freed by the test afterwards.
std::string Str(BSTR b) {
    return Bstr::Attach(b).Utf8();
}

class ComTest : public ::testing::Test {
  protected:
    // The source has one row inside THEAD and one, r, with no section around it; the parser puts r
    // into a TBODY, as the expected markup further down shows.
    Ref<Document> doc = Document::Parse(
        u"<p id=a class=c>x</p><table id=t width=\"80%\"><thead><tr><th>h</th></tr></thead>"
        u"<tr id=r><td id=d colspan=2>1</td><td>2</td></tr></table>");
    ComPtr<IHTMLDocument2> d;
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running with a null d.
        ASSERT_EQ(DocumentObject::Wrap(doc.get())->QueryInterface(IID_PPV_ARGS(d.put())), S_OK);
    }
    // An id that is not found still passes the check and returns a null pointer, so use it just
    // for ids the page has.
    ComPtr<IHTMLElement> ById(const char16_t* id) {
        ComPtr<IHTMLElement> e;
        EXPECT_EQ(d->getElementById(Bstr(id).get(), e.put()), S_OK);
        return e;
    }
};

// Automation callers often cannot tell a property read from a call without arguments, so both
// flags are passed together.
constexpr WORD kGet = DISPATCH_PROPERTYGET | DISPATCH_METHOD;

}  // namespace

TEST_F(ComTest, OneObjectPerElementAndTableInterfacesByTag) {
    ComPtr<IHTMLElement> a1 = ById(u"a"), a2 = ById(u"a");
    ComPtr<IUnknown> u1, u2;
    a1->QueryInterface(IID_PPV_ARGS(u1.put()));
    a2->QueryInterface(IID_PPV_ARGS(u2.put()));
    // COM identity is defined on IUnknown alone: two wrappers are the same object exactly when
    // these pointers match, whatever their other interface pointers are.
    EXPECT_EQ(u1.get(), u2.get());
    ComPtr<IHTMLTable> notTable;
    EXPECT_EQ(a1->QueryInterface(IID_PPV_ARGS(notTable.put())), E_NOINTERFACE);
    ComPtr<IHTMLTable> table;
    EXPECT_EQ(ById(u"t")->QueryInterface(IID_PPV_ARGS(table.put())), S_OK);
    BSTR tag = nullptr;
    EXPECT_EQ(a1->get_tagName(&tag), S_OK);
    EXPECT_EQ(Str(tag), "P");
    EXPECT_EQ(a1->get_tagName(nullptr), E_INVALIDARG);
    ComPtr<IHTMLElement> body;
    d->get_body(body.put());
    VARIANT_BOOL in = VARIANT_FALSE;
    EXPECT_EQ(body->contains(a1.get(), &in), S_OK);
    EXPECT_EQ(in, VARIANT_TRUE);
    EXPECT_EQ(a1->contains(body.get(), &in), S_OK);
    EXPECT_EQ(in, VARIANT_FALSE);
    ComPtr<IHTMLElement> missing;
    // A missing id is no error: the call succeeds and hands back null.
    EXPECT_EQ(d->getElementById(Bstr(u"none").get(), missing.put()), S_OK);
    EXPECT_EQ(missing.get(), nullptr);
}

TEST_F(ComTest, TableRowsCellsAndAttributeProperties) {
    ComPtr<IHTMLTable> table;
    ById(u"t")->QueryInterface(IID_PPV_ARGS(table.put()));
    ComPtr<IHTMLElementCollection> rows;
    ASSERT_EQ(table->get_rows(rows.put()), S_OK);
    LONG n = 0;
    rows->get_length(&n);
    EXPECT_EQ(n, 2);
    ComPtr<IDispatch> newRow;
    ASSERT_EQ(table->insertRow(-1, newRow.put()), S_OK);
    rows->get_length(&n);
    EXPECT_EQ(n, 3);  // live
    ComPtr<IHTMLTableRow> row;
    newRow->QueryInterface(IID_PPV_ARGS(row.put()));
    // A start value no row can have, so an index that was never written fails the check.
    LONG index = -5;
    row->get_rowIndex(&index);
    // Rows 0 and 1 were there already, so the appended row has index 2.
    EXPECT_EQ(index, 2);
    ComPtr<IDispatch> cell;
    ASSERT_EQ(row->insertCell(-1, cell.put()), S_OK);
    ComPtr<IHTMLTableCell> c;
    cell->QueryInterface(IID_PPV_ARGS(c.put()));
    LONG span = 0;
    c->get_rowSpan(&span);
    EXPECT_EQ(span, 1);
    c->put_noWrap(VARIANT_TRUE);
    c->put_bgColor(Variant("#ff0000"));
    EXPECT_EQ(table->insertRow(9, nullptr), E_INVALIDARG);
    Variant width;
    table->get_width(width.put());
    EXPECT_EQ(width.Utf8(), "80%");
    table->put_border(Variant(int32_t{2}));
    ComPtr<IHTMLTable2> t2;
    table->QueryInterface(IID_PPV_ARGS(t2.put()));
    // Row 2 is the new one; moving it to 1 puts it before r, in the TBODY and not at the end of
    // the THEAD.
    EXPECT_EQ(t2->moveRow(2, 1, nullptr), S_OK);
    BSTR html = nullptr;
    ById(u"t")->get_outerHTML(&html);
    EXPECT_EQ(Str(html),
              "<TABLE id=\"t\" width=\"80%\" border=\"2\"><THEAD><TR><TH>h</TH></TR></THEAD><TBODY>"
              "<TR><TD noWrap=\"\" bgColor=\"#ff0000\"></TD></TR>"
              "<TR id=\"r\"><TD id=\"d\" colspan=\"2\">1</TD><TD>2</TD></TR></TBODY></TABLE>");
}

TEST_F(ComTest, CollectionItemByIndexAndName) {
    ComPtr<IHTMLElementCollection> all;
    d->get_all(all.put());
    ComPtr<IDispatch> item;
    ASSERT_EQ(all->item(Variant(u"d"), Variant::Missing(), item.put()), S_OK);
    ComPtr<IHTMLTableCell> cell;
    ASSERT_EQ(item->QueryInterface(IID_PPV_ARGS(cell.put())), S_OK);
    LONG ci = -1;
    cell->get_cellIndex(&ci);
    EXPECT_EQ(ci, 0);
    ASSERT_EQ(all->item(Variant(int32_t{0}), Variant::Missing(), item.put()), S_OK);
    ComPtr<IHTMLElement> html;
    item->QueryInterface(IID_PPV_ARGS(html.put()));
    BSTR tag = nullptr;
    html->get_tagName(&tag);
    EXPECT_EQ(Str(tag), "HTML");
    ASSERT_EQ(all->item(Variant(int32_t{999}), Variant::Missing(), item.put()), S_OK);
    // An index past the end is success with a null item, whereas the null out pointer below is an
    // error.
    EXPECT_EQ(item.get(), nullptr);
    EXPECT_EQ(all->item(Variant(u"d"), Variant::Missing(), nullptr), E_INVALIDARG);
}

TEST_F(ComTest, DocumentWriteKeepsTheObjectAndStyleSheets) {
    SAFEARRAY* sa = SafeArrayCreateVector(VT_VARIANT, 0, 1);
    LONG i = 0;
    Variant text(u"<p>new</p>");
    // The array stores a copy of the variant, so text and sa are released independently.
    SafeArrayPutElement(sa, &i, &text);
    EXPECT_EQ(d->write(sa), S_OK);
    SafeArrayDestroy(sa);
    EXPECT_EQ(d->createStyleSheet(Bstr(u"a.css").get(), -1, nullptr), S_OK);
    ComPtr<IHTMLElement> root;
    d->get_documentElement(root.put());
    BSTR whole = nullptr;
    root->get_innerHTML(&whole);
    EXPECT_EQ(Str(whole),
              "<HEAD><LINK rel=\"stylesheet\" type=\"text/css\" href=\"a.css\"></HEAD>"
              "<BODY><P>new</P></BODY>");
    EXPECT_EQ(d->write(nullptr), E_INVALIDARG);
    EXPECT_EQ(d->put_designMode(Bstr(u"On").get()), S_OK);
    BSTR mode = nullptr;
    d->get_designMode(&mode);
    EXPECT_EQ(Str(mode), "On");
}

TEST_F(ComTest, ScriptsReachEveryMemberByName) {
    ComPtr<IHTMLElement> t = ById(u"t");
    Variant r;
    // The upper-case name shows that member lookup ignores case.
    ASSERT_EQ(Call(t.get(), u"TAGNAME", kGet, {}, r.put()), S_OK);
    EXPECT_EQ(r.Utf8(), "TABLE");
    Variant rows;
    ASSERT_EQ(Call(t.get(), u"rows", kGet, {}, rows.put()), S_OK);  // an IHTMLTable member
    ASSERT_EQ(rows.vt, VT_DISPATCH);
    Variant length;
    ASSERT_EQ(Call(rows.pdispVal, u"length", kGet, {}, length.put()), S_OK);
    EXPECT_EQ(length.lVal, 2);
    // Names are looked up per element: rows belongs to a table, so a P does not know it.
    EXPECT_EQ(Call(ById(u"a").get(), u"rows", kGet, {}, r.put()), DISP_E_UNKNOWNNAME);

    Variant styleVar;
    ASSERT_EQ(Call(ById(u"a").get(), u"style", kGet, {}, styleVar.put()), S_OK);
    // Borrowed from styleVar, which has to stay alive while style is used.
    IDispatch* style = styleVar.pdispVal;
    ASSERT_EQ(Call(style, u"zIndex", DISPATCH_PROPERTYPUT, {Variant("12")}, nullptr), S_OK);
    ASSERT_EQ(Call(style, u"backgroundColor", DISPATCH_PROPERTYPUT, {Variant("red")}, nullptr),
              S_OK);
    Variant z;
    ASSERT_EQ(Call(style, u"zIndex", kGet, {}, z.put()), S_OK);
    // Written as the string 12, read back as a number.
    EXPECT_EQ(z.vt, VT_I4);
    EXPECT_EQ(z.lVal, 12);
    ASSERT_EQ(Call(ById(u"a").get(), u"outerHTML", kGet, {}, r.put()), S_OK);
    EXPECT_EQ(r.Utf8(),
              "<P id=\"a\" class=\"c\" style=\"z-index: 12; background-color: red\">x</P>");

    // Comes last, since write replaces the tree from which t and style were taken.
    ASSERT_EQ(Call(d.get(), u"write", DISPATCH_METHOD, {Variant("<b>w</b>")}, nullptr), S_OK);
    Variant body;
    ASSERT_EQ(Call(d.get(), u"body", kGet, {}, body.put()), S_OK);
    ASSERT_EQ(Call(body.pdispVal, u"innerHTML", kGet, {}, r.put()), S_OK);
    EXPECT_EQ(r.Utf8(), "<B>w</B>");
}

TEST_F(ComTest, NullOutArgumentsAndBadValuesAreRefused) {
    ComPtr<IHTMLElement> p = ById(u"a");
    ComPtr<IHTMLTable> table;
    ById(u"t")->QueryInterface(IID_PPV_ARGS(table.put()));
    ComPtr<IHTMLTableCell> cell;
    ById(u"d")->QueryInterface(IID_PPV_ARGS(cell.put()));
    // The calls run while the array is being filled, in the order listed; the loop merely compares
    // the stored codes. The markup check after it thus sees the effect of the whole list.
    struct Case {
        const char* what;
        HRESULT got;
        HRESULT want;
    } cases[] = {
        {"innerHTML", p->get_innerHTML(nullptr), E_INVALIDARG},
        {"parentElement", p->get_parentElement(nullptr), E_INVALIDARG},
        {"style", p->get_style(nullptr), E_INVALIDARG},
        {"getAttribute", p->getAttribute(Bstr(u"id").get(), 0, nullptr), E_INVALIDARG},
        {"setAttribute bad name", p->setAttribute(Bstr(u"a b").get(), Variant("x"), 1),
         E_INVALIDARG},
        {"insertAdjacentHTML where", p->insertAdjacentHTML(Bstr(u"inside").get(), Bstr(u"x").get()),
         E_INVALIDARG},
        {"rows", table->get_rows(nullptr), E_INVALIDARG},
        {"deleteRow", table->deleteRow(7), E_INVALIDARG},
        {"rowSpan 0", cell->put_rowSpan(0), E_INVALIDARG},
        {"colSpan", cell->get_colSpan(nullptr), E_INVALIDARG},
        {"body", d->get_body(nullptr), E_INVALIDARG},
        {"designMode", d->put_designMode(Bstr(u"sometimes").get()), E_INVALIDARG},
        {"createElement", d->createElement(Bstr(u"<x>").get(), nullptr), E_INVALIDARG},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    // Nothing changed on the way.
    BSTR html = nullptr;
    p->get_outerHTML(&html);
    EXPECT_EQ(Str(html), "<P id=\"a\" class=\"c\">x</P>");
    Variant missing;
    ASSERT_EQ(p->getAttribute(Bstr(u"title").get(), 0, missing.put()), S_OK);
    // An absent attribute reads as VT_NULL with S_OK, not as an empty string.
    EXPECT_EQ(missing.vt, VT_NULL);
}
