// Every member of editing's scriptable face (text range, selection, control
// range), called by name through IDispatch as a script calls it.
#include "platform/html/tests/com/MemberTable.h"

using namespace html;
using namespace html::tests;

namespace {

// The tests here are driven by a table: a row names an object, a member, the kind of call, the
// arguments and what should follow, and RunRows makes the calls. Fixture supplies the markup and a
// factory for each object name, so a row can use only names registered there. Expected values are
// written for the starting body, not for what an earlier row left behind. A second test compares
// the table with the interfaces' own member lists.
const std::string kImg = "<IMG id=\"i\" src=\"x.png\">";
// The serialized form of the markup in Fixture, with upper-case tags and quoted attributes. The
// two must change together.
const std::string kBody = "<P id=\"a\">one <B id=\"b\">two</B> three</P>" + kImg;

MemberFixture Fixture() {
    // The inner lambda keeps a copy of the pointer, not of the text. That works because the ids
    // are string literals, which live as long as the program.
    auto byId = [](const char16_t* id) {
        return [id](MemberFixture& f) {
            return f.Object(f.d.get(), u"getElementById", {Variant(id)}, kCall);
        };
    };
    // A factory may ask for other objects by name: sel builds on range2, which builds on body and
    // b. Such references must not form a circle.
    return MemberFixture(
        u"<body><p id=a>one <b id=b>two</b> three</p><img id=i src=x.png></body>",
        {
            {"b", byId(u"b")},
            {"img", byId(u"i")},
            {"body", [](MemberFixture& f) { return f.Object(f.d.get(), u"body"); }},
            // The whole body's text, "one two three".
            {"range",
             [](MemberFixture& f) {
                 return f.Object(f.Get("body"), u"createTextRange", {}, kCall);
             }},
            // "two".
            {"range2",
             [](MemberFixture& f) {
                 // This makes its own range and does not narrow "range", because rows such as
                 // inRange compare the two and need one over the whole body and one over "two".
                 ComPtr<IDispatch> r = f.Object(f.Get("body"), u"createTextRange", {}, kCall);
                 // EXPECT is used because the factory returns a value, which rules out ASSERT's
                 // bare return.
                 EXPECT_EQ(Call(r.get(), u"moveToElementText", kCall,
                                {Variant(static_cast<IDispatch*>(f.Get("b")))}),
                           S_OK);
                 return r;
             }},
            // With "two" selected.
            {"sel",
             [](MemberFixture& f) {
                 // The selection belongs to the document, so selecting through the range is enough
                 // for the selection object fetched next to report it.
                 EXPECT_EQ(Call(f.Get("range2"), u"select", kCall, {}), S_OK);
                 return f.Object(f.d.get(), u"selection");
             }},
            // Holding the image.
            {"ctl",
             [](MemberFixture& f) {
                 ComPtr<IDispatch> c = f.Object(f.Get("body"), u"createControlRange", {}, kCall);
                 EXPECT_EQ(
                     Call(c.get(), u"add", kCall, {Variant(static_cast<IDispatch*>(f.Get("img")))}),
                     S_OK);
                 return c;
             }},
        });
}

const std::vector<Row>& Rows() {
    // After the expected code come the result as text, the body's markup, and a member to read
    // afterwards with its value. A null result expects no text, and "empty" stands for a call that
    // returns no value. Worked cases: moveStart by one word drops "one " with its space and leaves
    // "two three"; moveEnd by -6 cuts " three" and leaves "one two"; EndToStart pulls the end back
    // to where "two" begins and leaves "one ". The table is static, and kBody outlives its use, so
    // the c_str() pointer stays valid.
    static const std::vector<Row> rows = {
        // IHTMLTxtRange
        {"range", u"htmlText", kGet, {}, S_OK, kBody.c_str()},
        {"range", u"text", kGet, {}, S_OK, "one two three"},
        {"range", u"text", kPut, {u"new"}, S_OK, nullptr, "new"},
        {"range", u"parentElement", kCall, {}, S_OK, "<BODY>"},
        {"range2", u"parentElement", kCall, {}, S_OK, "<B>"},
        {"range", u"duplicate", kCall, {}, S_OK, "[object]"},
        {"range", u"inRange", kCall, {Arg::Object("range2")}, S_OK, "true"},
        {"range2", u"inRange", kCall, {Arg::Object("range")}, S_OK, "false"},
        {"range", u"isEqual", kCall, {Arg::Object("range2")}, S_OK, "false"},
        {"range", u"collapse", kCall, {}, S_OK, "empty", {}, u"text", ""},
        {"range2", u"expand", kCall, {u"textedit"}, S_OK, "true", {}, u"text", "one two three"},
        {"range", u"move", kCall, {u"character", 4}, S_OK, "4", {}, u"text", ""},
        {"range", u"moveStart", kCall, {u"word", 1}, S_OK, "1", {}, u"text", "two three"},
        {"range", u"moveEnd", kCall, {u"Character", -6}, S_OK, "-6", {}, u"text", "one two"},
        {"range2", u"select", kCall, {}, S_OK, "empty", {}, u"text", "two"},
        {"range2",
         u"pasteHTML",
         kCall,
         {u"<i>2</i>"},
         S_OK,
         "empty",
         "<P id=\"a\">one <B id=\"b\"><I>2</I></B> three</P>" + kImg},
        {"range",
         u"moveToElementText",
         kCall,
         {Arg::Object("b")},
         S_OK,
         "empty",
         {},
         u"text",
         "two"},
        {"range",
         u"setEndPoint",
         kCall,
         {u"EndToStart", Arg::Object("range2")},
         S_OK,
         "empty",
         {},
         u"text",
         "one "},
        {"range", u"compareEndPoints", kCall, {u"StartToStart", Arg::Object("range2")}, S_OK, "-1"},
        {"range2", u"compareEndPoints", kCall, {u"endtoend", Arg::Object("range")}, S_OK, "-1"},
        {"range", u"findText", kCall, {u"THREE"}, S_OK, "true", {}, u"text", "three"},
        {"range2", u"moveToPoint", kCall, {0, 0}, S_OK, "empty", {}, u"text", ""},
        // IHTMLSelectionObject
        {"sel", u"createRange", kCall, {}, S_OK, "[object]"},
        {"sel", u"empty", kCall, {}, S_OK, "empty", {}, u"type", "None"},
        {"sel",
         u"clear",
         kCall,
         {},
         S_OK,
         "empty",
         "<P id=\"a\">one <B id=\"b\"></B> three</P>" + kImg,
         u"type",
         "None"},
        {"sel", u"type", kGet, {}, S_OK, "Text"},
        // IHTMLControlRange
        {"ctl", u"select", kCall, {}, S_OK, "empty"},
        {"ctl", u"add", kCall, {Arg::Object("b")}, S_OK, "empty", {}, u"length", "2"},
        {"ctl", u"remove", kCall, {0}, S_OK, "empty", {}, u"length", "0"},
        {"ctl", u"item", kCall, {0}, S_OK, "<IMG>"},
        {"ctl", u"length", kGet, {}, S_OK, "1"},
        // Failures come back as the member's code, carried by DISP_E_EXCEPTION.
        {"range", u"move", kCall, {u"parsec", 1}, DISP_E_EXCEPTION},
        {"range",
         u"compareEndPoints",
         kCall,
         {u"Sideways", Arg::Object("range2")},
         DISP_E_EXCEPTION},
        {"range", u"inRange", kCall, {Arg::Object("b")}, DISP_E_TYPEMISMATCH},  // not a range
        {"ctl", u"item", kCall, {5}, DISP_E_EXCEPTION},
        {"ctl", u"add", kCall, {Arg::Object("body")}, DISP_E_EXCEPTION},
    };
    return rows;
}

}  // namespace

TEST(EditMembers, EveryMemberByName) {
    MemberFixture f = Fixture();
    RunRows(f, Rows());
}

TEST(EditMembers, TheTableCoversEveryMember) {
    // range and range2 are both text ranges, so a row on either one counts for IHTMLTxtRange. A
    // new scriptable member needs a row in the table.
    ExpectEveryMember(Rows(), {
                                  {&IHTMLTxtRange::Info(), {"range", "range2"}},
                                  {&IHTMLSelectionObject::Info(), {"sel"}},
                                  {&IHTMLControlRange::Info(), {"ctl"}},
                              });
}
