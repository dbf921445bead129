// Every member of the tree's face (document, element, table, row, cell,
// body, collection, style), called by name through IDispatch as a script
// calls it.
#include "platform/html/tests/com/MemberTable.h"

using namespace html;
using namespace html::tests;

namespace {

// The paragraph as the serializer writes it: tag names in capitals, attribute values quoted,
// attributes in source order. The page in Fixture has the same paragraph in lower case and mostly
// without quotes.
const std::string kP = "<P id=\"a\" class=\"c\" style=\"color: red\">one <B>two</B></P>";
// The page has no TBODY; the parser adds it, so it appears here and counts as an element. The
// second row and the cells other than the first have no id, so a row that is moved or deleted can
// be told from the one called r.
const std::string kTable =
    "<TABLE id=\"t\" border=\"1\"><TBODY><TR id=\"r\"><TD id=\"c\">1</TD><TD>2</TD></TR>"
    "<TR><TD>3</TD></TR></TBODY></TABLE>";
// The link has both a name and an id. It is the one element that the document's anchors collection
// is expected to hold.
const std::string kA = "<A name=\"n\" id=\"n\" href=\"x\">link</A>";

// The body with the paragraph's start tag (and, given, its content) changed.
std::string P(const std::string& start, const std::string& content = "one <B>two</B>") {
    // Builds the whole body and not the paragraph alone, so a put that disturbs the table or the
    // link fails too. P("id=\"a\"") gives <P id="a">one <B>two</B></P> followed by the unchanged
    // table and link. Attributes must be given in the order in which they will stand: existing
    // ones first, a newly added one last.
    return "<P " + start + ">" + content + "</P>" + kTable + kA;
}
// Paragraph and link stay as they are, and the caller supplies the full text of the table between
// them. Rows that add, delete or move table rows and cells use it directly.
std::string WithTable(const std::string& table) {
    return kP + table + kA;
}
// The table with the first cell's start tag changed.
std::string Cell(const std::string& start) {
    // start is the full attribute text of the first cell, its id included. Cell("id=\"c\"
    // colSpan=\"3\"") gives <TD id="c" colSpan="3">1</TD>, with the other cells and the table's
    // own attributes fixed. Attribute names set through a member keep that member's capitals, as
    // in colSpan or vAlign, while tag names are in capitals throughout.
    return WithTable("<TABLE id=\"t\" border=\"1\"><TBODY><TR id=\"r\"><TD " + start +
                     ">1</TD><TD>2</TD></TR><TR><TD>3</TD></TR></TBODY></TABLE>");
}
std::string Table(const std::string& start) {
    // As in Cell, start replaces all attributes of the tag, so it has to repeat id and border even
    // where neither changes. That is what lets the border row expect border="2" in place of the
    // page's 1, while a width row gives both old attributes and then width="50%".
    return WithTable("<TABLE " + start +
                     "><TBODY><TR id=\"r\"><TD id=\"c\">1</TD><TD>2</TD></TR><TR><TD>3</TD></TR>"
                     "</TBODY></TABLE>");
}

// Sets up the page and a list of named ways to reach its objects. The rows refer to objects by
// these short keys. Each entry is a function and not a ready object, so an object is taken from
// whichever document the fixture holds when the function runs.
MemberFixture Fixture() {
    // The expected values further down are tied to this markup. A change here needs the same
    // change in kP, kTable and kA, and in the counts: all holds 14 elements, namely HTML, HEAD,
    // TITLE, BODY, P, B, TABLE, TBODY, two TR, three TD and A. Text nodes are not counted.
    return MemberFixture(
        u"<head><title>T</title></head><body><p id=a class=c style=\"color: red\">one "
        u"<b>two</b></p><table id=t border=1><tr id=r><td id=c>1</td><td>2</td></tr><tr><td>3</td>"
        u"</tr></table><a name=n id=n href=x>link</a></body>",
        {
            {"d", [](MemberFixture& f) { return ComPtr<IDispatch>(f.d.get()); }},
            {"p",
             [](MemberFixture& f) {
                 // getElementById is a method, so the lookup passes kCall. The entries for body,
                 // all and style read properties and leave that argument out.
                 return f.Object(f.d.get(), u"getElementById", {u"a"}, kCall);
             }},
            {"b",
             [](MemberFixture& f) {
                 // The B element has no id, so it is reached as the first of the paragraph's
                 // children; the text "one " before it is not an element and does not count. No
                 // row calls a member on it. It serves as the argument of contains.
                 return f.Object(f.Object(f.Get("p"), u"children").get(), u"item", {0}, kCall);
             }},
            {"t",
             [](MemberFixture& f) {
                 return f.Object(f.d.get(), u"getElementById", {u"t"}, kCall);
             }},
            {"r",
             [](MemberFixture& f) {
                 // The first row, which has two cells; the counts and the insert and delete rows
                 // for cells depend on that.
                 return f.Object(f.d.get(), u"getElementById", {u"r"}, kCall);
             }},
            {"c",
             [](MemberFixture& f) {
                 // The first cell, at index 0 and without spans, so rowSpan and colSpan read as
                 // their default of 1.
                 return f.Object(f.d.get(), u"getElementById", {u"c"}, kCall);
             }},
            {"body", [](MemberFixture& f) { return f.Object(f.d.get(), u"body"); }},
            {"all", [](MemberFixture& f) { return f.Object(f.d.get(), u"all"); }},
            {"style", [](MemberFixture& f) { return f.Object(f.Get("p"), u"style"); }},
        });
}

// A row reads: key of the object, member name, kind of call, arguments, expected code, expected
// result, expected body, and for some a property to read afterwards with its value. The result is
// text: elements show as their tag, such as <TR>, collections as their length in brackets, other
// objects as [object], and a method without a result as empty. Puts have a null result. The body
// is given where a call changes it and left out for plain reads.
const std::vector<Row>& Rows() {
    // Expected bodies start from the untouched page: the row that puts id expects class="c",
    // although an earlier row puts className. A row must therefore not build on another. Some
    // values read back differ from those put: designMode "on" comes back as "On", and charset
    // "latin1" as "windows-1252". Unset members differ too: zIndex gives 0 and rowSpan 1, while
    // position, width and cellPadding give empty text. Setting noWrap writes an attribute with an
    // empty value.
    static const std::vector<Row> rows = {
        // IHTMLElement
        {"p",
         u"setAttribute",
         kCall,
         {u"title", u"x"},
         S_OK,
         "empty",
         P("id=\"a\" class=\"c\" style=\"color: red\" title=\"x\"")},
        {"p", u"getAttribute", kCall, {u"CLASS"}, S_OK, "c"},
        {"p",
         u"removeAttribute",
         kCall,
         {u"class"},
         S_OK,
         "true",
         P("id=\"a\" style=\"color: red\"")},
        {"p", u"className", kGet, {}, S_OK, "c"},
        {"p",
         u"className",
         kPut,
         {u"k"},
         S_OK,
         nullptr,
         P("id=\"a\" class=\"k\" style=\"color: red\"")},
        {"p", u"id", kGet, {}, S_OK, "a"},
        {"p", u"id", kPut, {u"q"}, S_OK, nullptr, P("id=\"q\" class=\"c\" style=\"color: red\"")},
        {"p", u"tagName", kGet, {}, S_OK, "P"},
        {"p", u"parentElement", kGet, {}, S_OK, "<BODY>"},
        {"p", u"style", kGet, {}, S_OK, "[object]"},
        {"p", u"document", kGet, {}, S_OK, "[object]"},
        {"p", u"innerHTML", kGet, {}, S_OK, "one <B>two</B>"},
        {"p",
         u"innerHTML",
         kPut,
         {u"<i>x</i>"},
         S_OK,
         nullptr,
         P("id=\"a\" class=\"c\" style=\"color: red\"", "<I>x</I>")},
        {"p", u"innerText", kGet, {}, S_OK, "one two"},
        {"p",
         u"innerText",
         kPut,
         {u"a<b"},
         S_OK,
         nullptr,
         P("id=\"a\" class=\"c\" style=\"color: red\"", "a&lt;b")},
        {"p", u"outerHTML", kGet, {}, S_OK, kP.c_str()},
        {"p", u"outerHTML", kPut, {u"<div>d</div>"}, S_OK, nullptr, "<DIV>d</DIV>" + kTable + kA},
        {"p",
         u"insertAdjacentHTML",
         kCall,
         {u"BeforeEnd", u"<u>u</u>"},
         S_OK,
         "empty",
         P("id=\"a\" class=\"c\" style=\"color: red\"", "one <B>two</B><U>u</U>")},
        {"p", u"all", kGet, {}, S_OK, "[1]"},
        {"p", u"children", kGet, {}, S_OK, "[1]"},
        {"p", u"contains", kCall, {Arg::Object("b")}, S_OK, "true"},
        // IHTMLElement2
        {"p", u"focus", kCall, {}, S_OK, "empty"},
        {"p", u"blur", kCall, {}, S_OK, "empty"},
        {"p", u"getElementsByTagName", kCall, {u"B"}, S_OK, "[1]"},
        // A behaviour named by a URL alone would be fetched: refused (tests/behaviors).
        {"p", u"addBehavior", kCall, {u"grid.htc"}, DISP_E_EXCEPTION, "empty"},
        {"p", u"removeBehavior", kCall, {7}, S_OK, "false"},
        // IHTMLElementCollection
        {"all", u"length", kGet, {}, S_OK, "14"},
        {"all", u"item", kCall, {u"a"}, S_OK, "<P>"},
        {"all", u"tags", kCall, {u"td"}, S_OK, "[3]"},
        // IHTMLStyle
        {"style", u"position", kGet, {}, S_OK, ""},
        {"style",
         u"position",
         kPut,
         {u"absolute"},
         S_OK,
         nullptr,
         P("id=\"a\" class=\"c\" style=\"color: red; position: absolute\"")},
        {"style", u"zIndex", kGet, {}, S_OK, "0"},
        {"style",
         u"zIndex",
         kPut,
         {5},
         S_OK,
         nullptr,
         P("id=\"a\" class=\"c\" style=\"color: red; z-index: 5\"")},
        {"style", u"cssText", kGet, {}, S_OK, "color: red"},
        {"style",
         u"cssText",
         kPut,
         {u"margin: 0"},
         S_OK,
         nullptr,
         P("id=\"a\" class=\"c\" style=\"margin: 0\"")},
        {"style",
         u"setAttribute",
         kCall,
         {u"fontWeight", u"bold"},
         S_OK,
         "empty",
         P("id=\"a\" class=\"c\" style=\"color: red; font-weight: bold\"")},
        {"style", u"getAttribute", kCall, {u"color"}, S_OK, "red"},
        {"style", u"removeAttribute", kCall, {u"color"}, S_OK, "true", P("id=\"a\" class=\"c\"")},
        // IHTMLDocument2
        {"d", u"all", kGet, {}, S_OK, "[14]"},
        {"d", u"body", kGet, {}, S_OK, "<BODY>"},
        {"d", u"documentElement", kGet, {}, S_OK, "<HTML>"},
        {"d", u"anchors", kGet, {}, S_OK, "[1]"},
        {"d", u"title", kGet, {}, S_OK, "T"},
        {"d", u"title", kPut, {u"U"}, S_OK, nullptr, {}, u"title", "U"},
        {"d", u"readyState", kGet, {}, S_OK, "complete"},
        {"d", u"designMode", kGet, {}, S_OK, "Inherit"},
        {"d", u"designMode", kPut, {u"on"}, S_OK, nullptr, {}, u"designMode", "On"},
        {"d", u"URL", kGet, {}, S_OK, "about:blank"},
        {"d", u"URL", kPut, {u"file:///x.htm"}, S_OK, nullptr, {}, u"URL", "file:///x.htm"},
        {"d", u"write", kCall, {u"<p>w</p>"}, S_OK, "empty", "<P>w</P>"},
        {"d", u"createElement", kCall, {u"span"}, S_OK, "<SPAN>"},
        {"d", u"createStyleSheet", kCall, {u"s.css"}, S_OK, "<LINK>"},
        {"d", u"getElementsByTagName", kCall, {u"td"}, S_OK, "[3]"},
        {"d", u"getElementById", kCall, {u"c"}, S_OK, "<TD>"},
        {"d", u"selection", kGet, {}, S_OK, "[object]"},
        {"d", u"execCommand", kCall, {u"SelectAll"}, S_OK, "true", {}, u"selection", "[object]"},
        {"d", u"queryCommandEnabled", kCall, {u"Undo"}, S_OK, "false"},
        {"d", u"queryCommandState", kCall, {u"SelectAll"}, S_OK, "false"},
        {"d", u"queryCommandSupported", kCall, {u"selectall"}, S_OK, "true"},
        {"d", u"queryCommandIndeterm", kCall, {u"SelectAll"}, S_OK, "false"},
        {"d", u"queryCommandValue", kCall, {u"SelectAll"}, S_OK, "empty"},
        // The document's scripts and window (tests/docscript, tests/events).
        {"d", u"Script", kGet, {}, S_OK, "[object]"},
        {"d", u"parentWindow", kGet, {}, S_OK, "[object]"},
        // Loading and saving.
        {"d", u"charset", kGet, {}, S_OK, "UTF-8"},
        {"d", u"charset", kPut, {u"latin1"}, S_OK, nullptr, {}, u"charset", "windows-1252"},
        // IHTMLTable, IHTMLTable2
        {"t", u"rows", kGet, {}, S_OK, "[2]"},
        {"t",
         u"insertRow",
         kCall,
         {0},
         S_OK,
         "<TR>",
         WithTable("<TABLE id=\"t\" border=\"1\"><TBODY><TR></TR><TR id=\"r\"><TD id=\"c\">1</TD>"
                   "<TD>2</TD></TR><TR><TD>3</TD></TR></TBODY></TABLE>")},
        {"t",
         u"deleteRow",
         kCall,
         {1},
         S_OK,
         "empty",
         WithTable("<TABLE id=\"t\" border=\"1\"><TBODY><TR id=\"r\"><TD id=\"c\">1</TD><TD>2</TD>"
                   "</TR></TBODY></TABLE>")},
        {"t",
         u"moveRow",
         kCall,
         {0, 1},
         S_OK,
         "<TR>",
         WithTable("<TABLE id=\"t\" border=\"1\"><TBODY><TR><TD>3</TD></TR><TR id=\"r\"><TD "
                   "id=\"c\">1</TD><TD>2</TD></TR></TBODY></TABLE>")},
        {"t", u"border", kGet, {}, S_OK, "1"},
        {"t", u"border", kPut, {2}, S_OK, nullptr, Table("id=\"t\" border=\"2\"")},
        {"t", u"borderColor", kGet, {}, S_OK, ""},
        {"t",
         u"borderColor",
         kPut,
         {u"red"},
         S_OK,
         nullptr,
         Table("id=\"t\" border=\"1\" borderColor=\"red\"")},
        {"t", u"borderColorLight", kGet, {}, S_OK, ""},
        {"t",
         u"borderColorLight",
         kPut,
         {u"#eeeeee"},
         S_OK,
         nullptr,
         Table("id=\"t\" border=\"1\" borderColorLight=\"#eeeeee\"")},
        {"t", u"borderColorDark", kGet, {}, S_OK, ""},
        {"t",
         u"borderColorDark",
         kPut,
         {u"#333333"},
         S_OK,
         nullptr,
         Table("id=\"t\" border=\"1\" borderColorDark=\"#333333\"")},
        {"t", u"cellPadding", kGet, {}, S_OK, ""},
        {"t",
         u"cellPadding",
         kPut,
         {3},
         S_OK,
         nullptr,
         Table("id=\"t\" border=\"1\" cellPadding=\"3\"")},
        {"t", u"cellSpacing", kGet, {}, S_OK, ""},
        {"t",
         u"cellSpacing",
         kPut,
         {0},
         S_OK,
         nullptr,
         Table("id=\"t\" border=\"1\" cellSpacing=\"0\"")},
        {"t", u"bgColor", kGet, {}, S_OK, ""},
        {"t",
         u"bgColor",
         kPut,
         {u"#ffffff"},
         S_OK,
         nullptr,
         Table("id=\"t\" border=\"1\" bgColor=\"#ffffff\"")},
        {"t", u"background", kGet, {}, S_OK, ""},
        {"t",
         u"background",
         kPut,
         {u"b.png"},
         S_OK,
         nullptr,
         Table("id=\"t\" border=\"1\" background=\"b.png\"")},
        {"t", u"align", kGet, {}, S_OK, ""},
        {"t",
         u"align",
         kPut,
         {u"center"},
         S_OK,
         nullptr,
         Table("id=\"t\" border=\"1\" align=\"center\"")},
        {"t", u"width", kGet, {}, S_OK, ""},
        {"t",
         u"width",
         kPut,
         {u"50%"},
         S_OK,
         nullptr,
         Table("id=\"t\" border=\"1\" width=\"50%\"")},
        {"t", u"height", kGet, {}, S_OK, ""},
        {"t", u"height", kPut, {40}, S_OK, nullptr, Table("id=\"t\" border=\"1\" height=\"40\"")},
        // IHTMLTableRow
        {"r", u"rowIndex", kGet, {}, S_OK, "0"},
        {"r", u"sectionRowIndex", kGet, {}, S_OK, "0"},
        {"r", u"cells", kGet, {}, S_OK, "[2]"},
        {"r",
         u"insertCell",
         kCall,
         {1},
         S_OK,
         "<TD>",
         WithTable("<TABLE id=\"t\" border=\"1\"><TBODY><TR id=\"r\"><TD id=\"c\">1</TD><TD></TD>"
                   "<TD>2</TD></TR><TR><TD>3</TD></TR></TBODY></TABLE>")},
        {"r",
         u"deleteCell",
         kCall,
         {0},
         S_OK,
         "empty",
         WithTable("<TABLE id=\"t\" border=\"1\"><TBODY><TR id=\"r\"><TD>2</TD></TR><TR><TD>3</TD>"
                   "</TR></TBODY></TABLE>")},
        // IHTMLTableCell
        {"c", u"rowSpan", kGet, {}, S_OK, "1"},
        {"c", u"rowSpan", kPut, {2}, S_OK, nullptr, Cell("id=\"c\" rowSpan=\"2\"")},
        {"c", u"colSpan", kGet, {}, S_OK, "1"},
        {"c", u"colSpan", kPut, {3}, S_OK, nullptr, Cell("id=\"c\" colSpan=\"3\"")},
        {"c", u"cellIndex", kGet, {}, S_OK, "0"},
        {"c", u"align", kGet, {}, S_OK, ""},
        {"c", u"align", kPut, {u"right"}, S_OK, nullptr, Cell("id=\"c\" align=\"right\"")},
        {"c", u"vAlign", kGet, {}, S_OK, ""},
        {"c", u"vAlign", kPut, {u"top"}, S_OK, nullptr, Cell("id=\"c\" vAlign=\"top\"")},
        {"c", u"noWrap", kGet, {}, S_OK, "false"},
        {"c", u"noWrap", kPut, {true}, S_OK, nullptr, Cell("id=\"c\" noWrap=\"\"")},
        {"c", u"bgColor", kGet, {}, S_OK, ""},
        {"c", u"bgColor", kPut, {u"#00ff00"}, S_OK, nullptr, Cell("id=\"c\" bgColor=\"#00ff00\"")},
        {"c", u"borderColor", kGet, {}, S_OK, ""},
        {"c",
         u"borderColor",
         kPut,
         {u"blue"},
         S_OK,
         nullptr,
         Cell("id=\"c\" borderColor=\"blue\"")},
        {"c", u"borderColorLight", kGet, {}, S_OK, ""},
        {"c",
         u"borderColorLight",
         kPut,
         {u"#eee"},
         S_OK,
         nullptr,
         Cell("id=\"c\" borderColorLight=\"#eee\"")},
        {"c", u"borderColorDark", kGet, {}, S_OK, ""},
        {"c",
         u"borderColorDark",
         kPut,
         {u"#111"},
         S_OK,
         nullptr,
         Cell("id=\"c\" borderColorDark=\"#111\"")},
        {"c", u"width", kGet, {}, S_OK, ""},
        {"c", u"width", kPut, {20}, S_OK, nullptr, Cell("id=\"c\" width=\"20\"")},
        {"c", u"height", kGet, {}, S_OK, ""},
        {"c", u"height", kPut, {u"10%"}, S_OK, nullptr, Cell("id=\"c\" height=\"10%\"")},
        {"c", u"background", kGet, {}, S_OK, ""},
        {"c",
         u"background",
         kPut,
         {u"c.png"},
         S_OK,
         nullptr,
         Cell("id=\"c\" background=\"c.png\"")},
        // IHTMLBodyElement
        {"body", u"createTextRange", kCall, {}, S_OK, "[object]"},
        {"body", u"createControlRange", kCall, {}, S_OK, "[0]"},
        // Failures come back as the member's code, carried by DISP_E_EXCEPTION.
        {"p", u"insertAdjacentHTML", kCall, {u"sideways", u"x"}, DISP_E_EXCEPTION},
        {"c", u"rowSpan", kPut, {0}, DISP_E_EXCEPTION},
        {"d", u"designMode", kPut, {u"sometimes"}, DISP_E_EXCEPTION},
        {"d", u"charset", kPut, {u"no-such-encoding"}, DISP_E_EXCEPTION},
        {"d", u"execCommand", kCall, {u"Frobnicate"}, DISP_E_EXCEPTION},
        {"p", u"rows", kGet, {}, DISP_E_UNKNOWNNAME},
    };
    // The last rows of the table separate two kinds of failure. A member that exists but refuses
    // its argument, such as a rowSpan of 0 or an unknown charset, ends in DISP_E_EXCEPTION. A name
    // the object does not have, such as rows on a paragraph, fails with DISP_E_UNKNOWNNAME before
    // anything is called. The table is built on the first call and then shared by both tests, so
    // they work from the same rows.
    return rows;
}

}  // namespace

// Runs the table row by row against the page from Fixture, checking code, result and effect.
TEST(DomMembers, EveryMemberByName) {
    MemberFixture f = Fixture();
    RunRows(f, Rows());
}

// Keeps the table complete. Each interface is paired with the key of the object whose rows stand
// for it, so p answers for both element interfaces and t for both table interfaces. A member added
// to one of these interfaces needs a row under that key, and a further interface needs a line here
// besides its rows. The key b is absent because it is used as an argument and has no rows.
TEST(DomMembers, TheTableCoversEveryMember) {
    ExpectEveryMember(Rows(), {
                                  {&IHTMLElement::Info(), {"p"}},
                                  {&IHTMLElement2::Info(), {"p"}},
                                  {&IHTMLElementCollection::Info(), {"all"}},
                                  {&IHTMLStyle::Info(), {"style"}},
                                  {&IHTMLDocument2::Info(), {"d"}},
                                  {&IHTMLTable::Info(), {"t"}},
                                  {&IHTMLTable2::Info(), {"t"}},
                                  {&IHTMLTableRow::Info(), {"r"}},
                                  {&IHTMLTableCell::Info(), {"c"}},
                                  {&IHTMLBodyElement::Info(), {"body"}},
                              });
}
