// Justification, indent and outdent, lists and block formats over real
// markup.
#include "platform/html/tests/commands/CommandGolden.h"

using namespace html;
using namespace commandtest;

// Block commands are checked here mostly by exact markup: case tables go to RunGolden, which
// parses a fresh body for each case, runs one command, compares the result, then undoes and redoes
// it. Since a single undo must bring the first markup back and leave nothing more to undo, a
// command that touches several blocks has to record them as one step. Tests that need a status, a
// returned value, an error or a caret the marks cannot place drive a CommandDoc directly. Expected
// strings are in the serializer's form, so upper-case tags and quoted attributes come from there
// and not from the command.
TEST(ParagraphCommands, JustifyIndentOutdent) {
    // Left is written only where it makes a difference: a lone centred P just loses its align, but
    // a P inside a centred DIV needs align="left" to override what it inherits. Loose text counts
    // as one paragraph up to the next block, so "ab<BR>c" gets a single P. An indented item lands
    // in a UL that is a direct child of the outer UL, not of an LI, and outdenting has to accept
    // that same shape.
    RunGolden({
        {"centre a paragraph",
         "<p>a[b]c</p><p>d</p>",
         IDM_JUSTIFYCENTER,
         {},
         "<P align=\"center\">abc</P><P>d</P>",
         "b"},
        {"right over two",
         "<p>[a</p><h2>b]</h2>",
         IDM_JUSTIFYRIGHT,
         {},
         "<P align=\"right\">a</P><H2 align=\"right\">b</H2>"},
        {"left takes the attribute away",
         "<p align=center>[a]</p>",
         IDM_JUSTIFYLEFT,
         {},
         "<P>a</P>"},
        {"left inside a centred block stays said",
         "<div align=center><p>[a]</p></div>",
         IDM_JUSTIFYLEFT,
         {},
         "<DIV align=\"center\"><P align=\"left\">a</P></DIV>"},
        {"loose text gets a paragraph",
         "a[b]<br>c<p>d</p>",
         IDM_JUSTIFYCENTER,
         {},
         "<P align=\"center\">ab<BR>c</P><P>d</P>"},
        {"loose text in a cell",
         "<table><tr><td>[x]</td></tr></table>",
         IDM_JUSTIFYRIGHT,
         {},
         "<TABLE><TBODY><TR><TD><P align=\"right\">x</P></TD></TR></TBODY></TABLE>"},
        {"an item by its style",
         "<ul><li>[x]</li></ul>",
         IDM_JUSTIFYCENTER,
         {},
         "<UL><LI style=\"text-align: center\">x</LI></UL>"},
        {"a caret in an empty body", "", IDM_JUSTIFYCENTER, {}, "<P align=\"center\"></P>"},
        {"indent",
         "<p>[a</p><p>b]</p><p>c</p>",
         IDM_INDENT,
         {},
         "<BLOCKQUOTE><P>a</P><P>b</P></BLOCKQUOTE><P>c</P>",
         "a\r\nb"},
        {"indent an item",
         "<ul><li>a</li><li>[b]</li></ul>",
         IDM_INDENT,
         {},
         "<UL><LI>a</LI><UL><LI>b</LI></UL></UL>"},
        {"outdent the middle of a quotation",
         "<blockquote><p>a</p><p>[b]</p><p>c</p></blockquote>",
         IDM_OUTDENT,
         {},
         "<BLOCKQUOTE><P>a</P></BLOCKQUOTE><P>b</P><BLOCKQUOTE><P>c</P></BLOCKQUOTE>"},
        {"outdent a nested item",
         "<ul><li>a</li><ul><li>[b]</li></ul></ul>",
         IDM_OUTDENT,
         {},
         "<UL><LI>a</LI><LI>b</LI></UL>"},
    });
}

// The comparison is between two serialized bodies, so unclosed LI tags in the source do not count
// as a difference.
TEST(ParagraphCommands, IndentThenOutdentGivesBackTheMarkup) {
    for (const char* body : {"<p>[a</p><p>b]</p>", "<ul><li>x<li>[y]</ul>"}) {
        CommandDoc d(body);
        const std::string before = d.Body();
        ASSERT_EQ(d.Exec(IDM_INDENT), CommandError::None);
        // Nothing is selected again between the two commands, so outdent works on the selection
        // indent left behind. If that shrank to one paragraph, the other would stay in the
        // BLOCKQUOTE.
        ASSERT_EQ(d.Exec(IDM_OUTDENT), CommandError::None);
        EXPECT_EQ(d.Body(), before) << body;
    }
}

TEST(ParagraphCommands, JustifyIsLatchedWhereTheTextStands) {
    CommandDoc d("<p align=right>a[b</p>");
    // 7 is 3 with the 4 bit added, the bit that marks a command as in force at the selection; 3
    // means it can run but is not in force.
    EXPECT_EQ(d.Status(IDM_JUSTIFYRIGHT).flags(), 7u);
    EXPECT_EQ(d.Status(IDM_JUSTIFYLEFT).flags(), 3u);
    CommandDoc plain("<p>a[b</p>");
    EXPECT_EQ(plain.Status(IDM_JUSTIFYLEFT).flags(), 7u);  // left is the default
}

TEST(ListCommands, MakeChangeAndTakeBack) {
    // One command makes, converts or removes a list, depending on where the selection stands:
    // IDM_ORDERLIST turns P into OL, UL into OL, and OL back into P. A plain P dissolves into its
    // LI, while a heading is kept inside it. Taking out the middle of three items splits the list
    // in two, and a new item next to a list of its own kind joins it instead of starting another.
    RunGolden({
        {"numbered",
         "<p>[a</p><p>b]</p><p>c</p>",
         IDM_ORDERLIST,
         {},
         "<OL><LI>a</LI><LI>b</LI></OL><P>c</P>",
         "a\r\nb"},
        {"bulleted from loose text", "[a]", IDM_UNORDERLIST, {}, "<UL><LI>a</LI></UL>"},
        {"a heading goes inside an item",
         "<h1>[a]</h1>",
         IDM_UNORDERLIST,
         {},
         "<UL><LI><H1>a</H1></LI></UL>"},
        {"other kind: the list changes",
         "<ul><li>[a</li><li>b]</li></ul>",
         IDM_ORDERLIST,
         {},
         "<OL><LI>a</LI><LI>b</LI></OL>"},
        {"joins the list before it",
         "<ul><li>a</li></ul><p>[b]</p>",
         IDM_UNORDERLIST,
         {},
         "<UL><LI>a</LI><LI>b</LI></UL>"},
        {"taken back", "<ol><li>[a</li><li>b]</li></ol>", IDM_ORDERLIST, {}, "<P>a</P><P>b</P>"},
        {"one item out of the middle",
         "<ol><li>a</li><li>[b]</li><li>c</li></ol>",
         IDM_ORDERLIST,
         {},
         "<OL><LI>a</LI></OL><P>b</P><OL><LI>c</LI></OL>"},
    });
}

TEST(ListCommands, LatchedWhileTheCaretIsInOne) {
    CommandDoc d("<ol><li>a[b</li></ol><p>c</p>");
    EXPECT_EQ(d.Status(IDM_ORDERLIST).flags(), 7u);
    EXPECT_EQ(d.Status(IDM_UNORDERLIST).flags(), 3u);
    ASSERT_EQ(d.Exec(IDM_ORDERLIST), CommandError::None);
    EXPECT_EQ(d.Body(), "<P>ab</P><P>c</P>");
    // The latch follows the document as it is now: the caret's paragraph has left the list, so the
    // flags fall from 7 to 3.
    EXPECT_EQ(d.Status(IDM_ORDERLIST).flags(), 3u);
}

TEST(BlockFormatCommands, NamesFormatsAndSetsThem) {
    CommandDoc d("<p>x</p>");
    CommandValue names;
    // Passing an out pointer makes CommandDoc::Exec set wantsValue, which marks the call as a
    // question.
    ASSERT_EQ(d.Exec(IDM_GETBLOCKFMTS, {}, CommandGroup::Engine, &names), CommandError::None);
    // Compared as a vector, so the order of the names counts as well as their spelling.
    EXPECT_EQ(names,
              (CommandValue{std::vector<std::u16string>{
                  u"Normal", u"Formatted", u"Address", u"Heading 1", u"Heading 2", u"Heading 3",
                  u"Heading 4", u"Heading 5", u"Heading 6", u"Numbered List", u"Bulleted List",
                  u"Directory List", u"Menu List", u"Definition Term", u"Definition"}}));
    // A question must not leave an undo step behind.
    EXPECT_FALSE(d.ctx->undo().CanUndo());

    // Changing the format swaps the element but keeps its attributes, as class="k" shows. List
    // formats gather neighbouring paragraphs into one list, and a term or definition brings its
    // own DL when there is none. Inside an LI a heading goes within the item, so the list
    // survives.
    RunGolden({
        {"heading", "<p class=k>[a]</p>", IDM_BLOCKFMT, std::u16string(u"Heading 2"),
         "<H2 class=\"k\">a</H2>"},
        {"normal from a heading, any case", "<h3>[a]</h3>", IDM_BLOCKFMT, std::u16string(u"normal"),
         "<P>a</P>"},
        {"formatted loose text", "a[b]c", IDM_BLOCKFMT, std::u16string(u"Formatted"),
         "<PRE>abc</PRE>"},
        {"address", "<div>[a]</div>", IDM_BLOCKFMT, std::u16string(u"Address"),
         "<ADDRESS>a</ADDRESS>"},
        {"a list", "<p>[a</p><p>b]</p>", IDM_BLOCKFMT, std::u16string(u"Directory List"),
         "<DIR><LI>a</LI><LI>b</LI></DIR>"},
        {"menu", "<p>[a]</p>", IDM_BLOCKFMT, std::u16string(u"Menu List"),
         "<MENU><LI>a</LI></MENU>"},
        {"a term goes in a definition list", "<p>[a]</p>", IDM_BLOCKFMT,
         std::u16string(u"Definition Term"), "<DL><DT>a</DT></DL>"},
        {"a definition", "<dl><dt>[a]</dt></dl>", IDM_BLOCKFMT, std::u16string(u"Definition"),
         "<DL><DD>a</DD></DL>"},
        {"a heading in an item", "<ul><li>[a]</li></ul>", IDM_BLOCKFMT,
         std::u16string(u"Heading 1"), "<UL><LI><H1>a</H1></LI></UL>"},
    });
}

TEST(BlockFormatCommands, GivesTheFormatOfTheSelection) {
    // A list item outranks a plain P inside it, so the P in an LI reads as "Bulleted List", not
    // "Normal". Blocks of different formats give monostate, which is a successful answer with no
    // value.
    const std::pair<const char*, CommandValue> cases[] = {
        {"<p>[a]</p>", std::u16string(u"Normal")},
        {"a[b", std::u16string(u"Normal")},
        {"<h4>[a]</h4>", std::u16string(u"Heading 4")},
        {"<pre>[a]</pre>", std::u16string(u"Formatted")},
        {"<ol><li>[a]</li></ol>", std::u16string(u"Numbered List")},
        {"<ul><li><p>[a]</p></li></ul>", std::u16string(u"Bulleted List")},
        {"<dl><dd>[a]</dd></dl>", std::u16string(u"Definition")},
        {"<h1>[a</h1><p>b]</p>", std::monostate{}},
    };
    for (const auto& [body, want] : cases) {
        CommandDoc d(body);
        CommandValue got;
        ASSERT_EQ(d.Exec(IDM_BLOCKFMT, {}, CommandGroup::Engine, &got), CommandError::None);
        EXPECT_EQ(got, want) << body;
    }
    CommandDoc d("<p>[a]</p>");
    // A string that names no format is a bad argument, while a number is the wrong type
    // altogether; neither may touch the body.
    EXPECT_EQ(d.Exec(IDM_BLOCKFMT, std::u16string(u"Heading 9")), CommandError::BadArgument);
    EXPECT_EQ(d.Exec(IDM_BLOCKFMT, int32_t{1}), CommandError::WrongType);
    EXPECT_EQ(d.Body(), "<P>a</P>");
}

TEST(ParagraphCommands, NoParagraphGoesWhereNoneMay) {
    // A caret inside a line or between table rows has no paragraph; the
    // commands change nothing there rather than put one inside.
    for (const char* body : {"<hr><p>a</p>", "<table><tr><td>a</td></tr></table>"}) {
        CommandDoc d(body);
        Element* inside = AsElement(d.body()->firstChild());
        if (inside->Is(TAGID_TABLE)) inside = AsElement(inside->firstChild());  // the TBODY
        // These bodies carry no marks, so the caret is placed by hand: inside the HR, or directly
        // in the TBODY, where only rows belong.
        d.ctx->selection().CollapseTo(Position::StartOf(inside));
        const std::string before = d.Body();
        for (uint32_t id : {IDM_UNORDERLIST, IDM_JUSTIFYCENTER, IDM_INDENT}) {
            // Having nothing to act on counts as success, not as an error.
            ASSERT_EQ(d.Exec(id), CommandError::None);
            EXPECT_EQ(d.Body(), before) << body << " " << id;
            EXPECT_EQ(d.Check(), "");
        }
    }
}

// Both lists go in one undoable step. Here x ends as bare text in the body, a and b each get a P,
// and z keeps the one it had.
TEST(ListCommands, AnOuterItemAndItsNestedListTakenOutTogether) {
    // The outer item's paragraph and the items of the list it holds are all
    // list paragraphs: taking the outer one out moves the inner list.
    RunGolden({
        {"nested",
         "<ul><li>[x<ul><li>a</li><li>b</li></ul><p>z]</p></li></ul>",
         IDM_UNORDERLIST,
         {},
         "x<P>a</P><P>b</P><P>z</P>"},
    });
}
