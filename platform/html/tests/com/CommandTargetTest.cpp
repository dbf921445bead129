// The document's command target through IOleCommandTarget: groups, status
// flags, errors, and the commands of the editing family.
#include <gtest/gtest.h>

#include "platform/base/Utf.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"
#include "platform/html/com/Objects.h"
#include "platform/html/commands/CommandIds.h"
#include "platform/html/dom/Serializer.h"
#include "platform/html/edit/EditContext.h"

using namespace html;

namespace {

// Holds one document and two interfaces of its document object. Both pointers are empty until Load
// has run, so a test calls Load before Status or Exec.
class CommandTargetTest : public ::testing::Test {
  protected:
    Ref<Document> doc;
    ComPtr<IHTMLDocument2> d;
    ComPtr<IOleCommandTarget> target;

    // Design mode is on unless a test asks otherwise, because delete and the other editing
    // commands are refused without it. Calling Load again replaces the document and both
    // interfaces, which the loop over command names relies on.
    void Load(const char16_t* markup, bool design = true) {
        doc = Document::Parse(markup);
        ASSERT_EQ(DocumentObject::Wrap(doc.get())->QueryInterface(IID_PPV_ARGS(d.put())), S_OK);
        ASSERT_EQ(d->QueryInterface(IID_PPV_ARGS(target.put())), S_OK);
        if (design) {
            ASSERT_EQ(d->put_designMode(Bstr(u"On").get()), S_OK);
        }
    }
    std::string Body() { return base::Utf16ToUtf8(Serializer::InnerHtml(doc->body())); }
    DWORD Status(const GUID* group, ULONG id) {
        // The flags start as 0xFF so that a QueryStatus which leaves them alone or only adds bits
        // is noticed. Of the values tests compare with, 1 is supported, 2 is enabled, and 3 is
        // both.
        OLECMD cmd{id, 0xFF};
        EXPECT_EQ(target->QueryStatus(group, 1, &cmd, nullptr), S_OK);
        return cmd.cmdf;
    }
    HRESULT Exec(const GUID* group, ULONG id, VARIANT* in = nullptr, VARIANT* out = nullptr) {
        // Returns the code unchecked, so tests can expect failures as well as S_OK. With in null
        // and out given, a command that has a value reports it instead of setting it.
        return target->Exec(group, id, OLECMDEXECOPT_DONTPROMPTUSER, in, out);
    }
};

// Command numbers mean something only within a group: undo is 15 in the standard group, which a
// null pointer selects, while 31, 17 and 29 below are the engine's select all, delete and redo.
const GUID* const kEngine = &CGID_MSHTML;

}  // namespace

TEST_F(CommandTargetTest, SelectAllDeleteUndoRedoAreOneStepEach) {
    Load(u"<body><p>one <b>two</b></p><p>three</p>");
    EXPECT_EQ(Status(kEngine, 31), 3u);  // select all: supported and enabled
    EXPECT_EQ(Status(nullptr, 15), 1u);  // undo: nothing to take back
    ASSERT_EQ(Exec(kEngine, 31), S_OK);
    ASSERT_EQ(Exec(kEngine, 17), S_OK);
    EXPECT_EQ(Body(), "");
    // The delete made one step and select all made none: a single undo below brings the text back
    // and leaves undo disabled again.
    EXPECT_EQ(Status(nullptr, 15), 3u);
    ASSERT_EQ(Exec(nullptr, 15), S_OK);  // undo lives in the standard group
    EXPECT_EQ(Body(), "<P>one <B>two</B></P><P>three</P>");
    EXPECT_EQ(Status(nullptr, 15), 1u);
    // Through this interface a known command that cannot run now is an error, whereas execCommand
    // reports the same case as S_OK with a false result.
    EXPECT_EQ(Exec(nullptr, 15), OLECMDERR_E_DISABLED);
    ASSERT_EQ(Exec(kEngine, 29), S_OK);  // redo in the engine's
    EXPECT_EQ(Body(), "");
    // Takes the redone delete back once more, so that the redo through the standard group has a
    // step to work on.
    ASSERT_EQ(Exec(nullptr, 15), S_OK);
    // The standard group's numbers for the same commands reach them too.
    ASSERT_EQ(Exec(nullptr, OLECMDID_REDO), S_OK);
    EXPECT_EQ(Body(), "");
}

TEST_F(CommandTargetTest, DeleteAtTheCaretTakesTheNextCharacter) {
    Load(u"<body><p>abc</p>");
    ComPtr<IHTMLSelectionObject> sel;
    ASSERT_EQ(d->get_selection(sel.put()), S_OK);
    ASSERT_EQ(Exec(kEngine, 17), S_OK);  // the caret starts at the body's start
    // The caret stands before the paragraph, yet the delete reaches into it for the "a" and leaves
    // the P element itself in place.
    EXPECT_EQ(Body(), "<P>bc</P>");
    ASSERT_EQ(Exec(nullptr, 15), S_OK);
    EXPECT_EQ(Body(), "<P>abc</P>");
}

TEST_F(CommandTargetTest, EditingNeedsDesignModeAndABody) {
    Load(u"<body><p>abc</p>", false);
    EXPECT_EQ(Status(kEngine, 17), 1u);  // delete: supported, not enabled
    EXPECT_EQ(Exec(kEngine, 17), OLECMDERR_E_DISABLED);
    EXPECT_EQ(Status(kEngine, 31), 3u);  // select all works while browsing
    // The refused delete must not have touched the tree.
    EXPECT_EQ(Body(), "<P>abc</P>");

    doc = Document::Create();  // no tree at all
    // target still belongs to the document loaded above, so the empty document needs an interface
    // of its own.
    ComPtr<IOleCommandTarget> bare;
    ASSERT_EQ(DocumentObject::Wrap(doc.get())->QueryInterface(IID_PPV_ARGS(bare.put())), S_OK);
    OLECMD cmd{31, 0};
    ASSERT_EQ(bare->QueryStatus(kEngine, 1, &cmd, nullptr), S_OK);
    // Supported depends on the command alone and enabled on the document: with no body there is
    // nothing to select, so just the first bit is set.
    EXPECT_EQ(cmd.cmdf, 1u);
    EXPECT_EQ(bare->Exec(kEngine, 31, 0, nullptr, nullptr), OLECMDERR_E_DISABLED);
}

TEST_F(CommandTargetTest, UnknownGroupsCommandsAndArgumentsFailClearly) {
    Load(u"<body><p>abc</p>");
    static constexpr GUID kOther = com::MakeGuid("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0");
    // Both entries start with 9, a value neither should end with, so the 3 and the 0 checked below
    // must have been written by the call.
    OLECMD cmds[2] = {{31, 9}, {99999, 9}};
    EXPECT_EQ(target->QueryStatus(&kOther, 2, cmds, nullptr), OLECMDERR_E_UNKNOWNGROUP);
    EXPECT_EQ(Exec(&kOther, 31), OLECMDERR_E_UNKNOWNGROUP);
    // One unknown number does not fail the query; its entry gets 0 and its neighbour is still
    // answered. Only an unknown group fails the call as a whole.
    ASSERT_EQ(target->QueryStatus(kEngine, 2, cmds, nullptr), S_OK);
    EXPECT_EQ(cmds[0].cmdf, 3u);
    EXPECT_EQ(cmds[1].cmdf, 0u);  // unknown: not even supported
    EXPECT_EQ(Exec(kEngine, 99999), OLECMDERR_E_NOTSUPPORTED);
    EXPECT_EQ(target->QueryStatus(kEngine, 1, nullptr, nullptr), E_INVALIDARG);

    // An argument of a kind no command takes; an unknown command stays unknown.
    Variant object(static_cast<IUnknown*>(d.get()));
    EXPECT_EQ(Exec(kEngine, 31, &object), DISP_E_TYPEMISMATCH);
    // The same bad argument gives a different code here, so the command is looked up before its
    // argument is judged.
    EXPECT_EQ(Exec(kEngine, 99999, &object), OLECMDERR_E_NOTSUPPORTED);
    EXPECT_EQ(Body(), "<P>abc</P>");
}

TEST_F(CommandTargetTest, ValuesComeBackAsVariants) {
    Load(u"<body><p><font face=Arial size=5 color=#0000ff>a[b]c</font> d</p>");
    // The selection as a script makes it: the font's text.
    ComPtr<IHTMLSelectionObject> sel;
    ASSERT_EQ(d->get_selection(sel.put()), S_OK);
    ComPtr<IHTMLElement> body;
    ASSERT_EQ(d->get_body(body.put()), S_OK);
    ComPtr<IHTMLTxtRange> range;
    ASSERT_EQ(ElementObject::Wrap(doc->body())->createTextRange(range.put()), S_OK);
    VARIANT_BOOL found;
    // Narrows the range from the whole body to the letter b, which lies wholly inside the FONT
    // element, so face, size and colour each have one answer.
    ASSERT_EQ(range->findText(Bstr(u"b").get(), 100, 0, &found), S_OK);
    ASSERT_EQ(range->select(), S_OK);

    Variant face, size, color, back, format, names;
    ASSERT_EQ(Exec(kEngine, IDM_FONTNAME, nullptr, face.put()), S_OK);
    EXPECT_EQ(face.vt, VT_BSTR);
    EXPECT_EQ(face.Utf8(), "Arial");
    ASSERT_EQ(Exec(kEngine, IDM_FONTSIZE, nullptr, size.put()), S_OK);
    EXPECT_EQ(size.vt, VT_I4);
    EXPECT_EQ(size.lVal, 5);
    ASSERT_EQ(Exec(kEngine, IDM_FORECOLOR, nullptr, color.put()), S_OK);
    EXPECT_EQ(color.vt, VT_I4);
    // The markup's #0000ff has 0xFF as blue, and blue sits in the third byte: 0xFF << 16 is
    // 0xFF0000.
    EXPECT_EQ(color.lVal, 0xFF0000);  // blue, red in the low byte
    ASSERT_EQ(Exec(kEngine, IDM_BACKCOLOR, nullptr, back.put()), S_OK);
    // The markup sets no background, so the command answers with white and not with an empty
    // value.
    EXPECT_EQ(back.lVal, 0xFFFFFF);
    ASSERT_EQ(Exec(kEngine, IDM_BLOCKFMT, nullptr, format.put()), S_OK);
    EXPECT_EQ(format.Utf8(), "Normal");
    ASSERT_EQ(Exec(kEngine, IDM_GETBLOCKFMTS, nullptr, names.put()), S_OK);
    ASSERT_EQ(names.vt, VT_ARRAY | VT_BSTR);
    // Started at -1 so that a bound which is never written cannot pass for the expected 0 or 14.
    LONG lo = -1, hi = -1;
    SafeArrayGetLBound(names.parray, 1, &lo);
    SafeArrayGetUBound(names.parray, 1, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 14);
    BSTR first = nullptr;
    // Reads index hi, which is 14 and so the last of the 15 names. SafeArrayGetElement hands out a
    // string of the caller's own, hence the Attach that frees it.
    ASSERT_EQ(SafeArrayGetElement(names.parray, &hi, &first), S_OK);
    EXPECT_EQ(Bstr::Attach(first).Utf8(), "Definition");

    // A selection of two faces has none.
    ASSERT_EQ(range->expand(Bstr(u"textedit").get(), &found), S_OK);
    ASSERT_EQ(range->select(), S_OK);
    Variant mixed;
    ASSERT_EQ(Exec(kEngine, IDM_FONTNAME, nullptr, mixed.put()), S_OK);
    // A mixed value is an empty variant with S_OK, not an error, so callers have to look at the
    // type before using it.
    EXPECT_EQ(mixed.vt, VT_EMPTY);

    // Arguments of the wrong kind or value change nothing.
    Variant object(static_cast<IUnknown*>(d.get())), big(u"big"), eight(8);
    EXPECT_EQ(Exec(kEngine, IDM_FONTNAME, &object), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(Exec(kEngine, IDM_FONTSIZE, &big), E_INVALIDARG);
    // Sizes end at 7, as the accepted call below shows. A wrong type gives DISP_E_TYPEMISMATCH,
    // while a usable type with a bad value gives E_INVALIDARG.
    EXPECT_EQ(Exec(kEngine, IDM_FONTSIZE, &eight), E_INVALIDARG);
    Variant seven(static_cast<short>(7));  // any integer width will do
    ASSERT_EQ(Exec(kEngine, IDM_FONTSIZE, &seven), S_OK);
    // Looks for the attribute alone, as the selection spans two runs and the exact nesting does
    // not matter here.
    EXPECT_NE(Body().find("size=\"7\""), std::string::npos);
}

TEST_F(CommandTargetTest, ScriptsRunCommandsByName) {
    // One command run by name with the letter b of "a b c" selected. Character commands wrap just
    // that letter, while the list, indent, alignment and block format rows change the whole
    // paragraph around it. Names match in any letter case, as "italic" beside "Bold" shows.
    struct Case {
        const char16_t* name;
        // Empty for commands that take no argument. A colour may be text or a number; the number
        // has red in its low byte, so 0x0000FF for BackColor becomes #ff0000.
        Variant value;
        // The body expected afterwards. Where it equals the starting "<P>a b c</P>", as for
        // SelectAll, Outdent and JustifyLeft, the loop also expects that Undo finds nothing.
        const char* after;
    } cases[] = {
        {u"Bold", {}, "<P>a <B>b</B> c</P>"},
        {u"italic", {}, "<P>a <I>b</I> c</P>"},
        {u"Underline", {}, "<P>a <U>b</U> c</P>"},
        {u"Subscript", {}, "<P>a <SUB>b</SUB> c</P>"},
        {u"Superscript", {}, "<P>a <SUP>b</SUP> c</P>"},
        {u"Delete", {}, "<P>a  c</P>"},
        {u"SelectAll", {}, "<P>a b c</P>"},
        {u"CreateLink", Variant(u"x.htm"), "<P>a <A href=\"x.htm\">b</A> c</P>"},
        {u"InsertOrderedList", {}, "<OL><LI>a b c</LI></OL>"},
        {u"InsertUnorderedList", {}, "<UL><LI>a b c</LI></UL>"},
        {u"Indent", {}, "<BLOCKQUOTE><P>a b c</P></BLOCKQUOTE>"},
        {u"Outdent", {}, "<P>a b c</P>"},
        {u"JustifyLeft", {}, "<P>a b c</P>"},
        {u"JustifyCenter", {}, "<P align=\"center\">a b c</P>"},
        {u"JustifyRight", {}, "<P align=\"right\">a b c</P>"},
        {u"ForeColor", Variant(u"#00ff00"), "<P>a <FONT color=\"#00ff00\">b</FONT> c</P>"},
        {u"BackColor", Variant(0x0000FF),
         "<P>a <SPAN style=\"background-color: #ff0000\">b</SPAN> c</P>"},
        {u"FontName", Variant(u"Courier"), "<P>a <FONT face=\"Courier\">b</FONT> c</P>"},
        {u"FontSize", Variant(2), "<P>a <FONT size=\"2\">b</FONT> c</P>"},
        {u"FormatBlock", Variant(u"Heading 1"), "<H1>a b c</H1>"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(base::Utf16ToUtf8(c.name));
        // A fresh document for each command keeps the history down to that command. Switching
        // design mode on must leave no step itself, or the SelectAll row would find one to undo.
        Load(u"<body><p>a b c</p>");
        ComPtr<IHTMLTxtRange> range;
        ASSERT_EQ(ElementObject::Wrap(doc->body())->createTextRange(range.put()), S_OK);
        VARIANT_BOOL found;
        ASSERT_EQ(range->findText(Bstr(u"b").get(), 100, 0, &found), S_OK);
        ASSERT_EQ(range->select(), S_OK);
        VARIANT_BOOL done = VARIANT_FALSE;
        ASSERT_EQ(d->execCommand(Bstr(c.name).get(), VARIANT_FALSE, c.value, &done), S_OK);
        // True means that the command ran, not that it changed something: Outdent on a paragraph
        // that is not indented reports true as well.
        EXPECT_EQ(done, VARIANT_TRUE);
        EXPECT_EQ(Body(), c.after);
        // What changed nothing left no step to undo.
        bool undo = std::string(c.after) != "<P>a b c</P>";
        // An empty history makes this S_OK with a false result, so a command that recorded a step
        // without a change would be caught here.
        ASSERT_EQ(d->execCommand(Bstr(u"Undo").get(), VARIANT_FALSE, Variant(), &done), S_OK);
        EXPECT_EQ(done, undo ? VARIANT_TRUE : VARIANT_FALSE);
        EXPECT_EQ(Body(), "<P>a b c</P>");
    }
}

TEST_F(CommandTargetTest, ScriptsAskForStateAndValues) {
    Load(u"<body><ol><li><b>a[b</b></li></ol>");
    ComPtr<IHTMLTxtRange> range;
    ASSERT_EQ(ElementObject::Wrap(doc->body())->createTextRange(range.put()), S_OK);
    VARIANT_BOOL found;
    ASSERT_EQ(range->findText(Bstr(u"b").get(), 100, 0, &found), S_OK);
    // Leaves a caret just before the b, inside B, LI and OL, so the states come from the elements
    // around it and not from selected text.
    ASSERT_EQ(range->collapse(VARIANT_TRUE), S_OK);
    ASSERT_EQ(range->select(), S_OK);
    // The state is read from the surroundings: B and OL latch their commands, and JustifyLeft is
    // on although no align attribute is present, since left is the default.
    const std::pair<const char16_t*, bool> states[] = {{u"Bold", true},
                                                       {u"Italic", false},
                                                       {u"InsertOrderedList", true},
                                                       {u"InsertUnorderedList", false},
                                                       {u"JustifyLeft", true}};
    for (const auto& [name, latched] : states) {
        VARIANT_BOOL on = VARIANT_FALSE;
        ASSERT_EQ(d->queryCommandState(Bstr(name).get(), &on), S_OK);
        EXPECT_EQ(on == VARIANT_TRUE, latched) << base::Utf16ToUtf8(name);
    }
    Variant value;
    ASSERT_EQ(d->queryCommandValue(Bstr(u"FormatBlock").get(), value.put()), S_OK);
    // The name follows the list around the caret; a plain paragraph gives "Normal" in the test
    // above.
    EXPECT_EQ(value.Utf8(), "Numbered List");
    // value still holds the previous string, so an empty type afterwards shows that the call
    // replaced it.
    ASSERT_EQ(d->queryCommandValue(Bstr(u"Bold").get(), value.put()), S_OK);
    EXPECT_EQ(value.vt, VT_EMPTY);  // no value, and nothing run
    // Design mode is on, so a query that ran Bold by mistake could have changed the text, and the
    // step it left would show up here.
    EXPECT_FALSE(EditContext::For(doc.get())->undo().CanUndo());
}
