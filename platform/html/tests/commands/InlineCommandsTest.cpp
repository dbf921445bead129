// Bold, italic, underline, subscript and superscript over real markup.
#include "platform/html/tests/commands/CommandGolden.h"

using namespace html;
using namespace commandtest;

// Each row holds a name, markup in which [ and ] mark the selection, the command, its argument,
// the expected body and, in some rows, the text expected to be selected afterwards. A lone [ is a
// caret: with it inside "tw[o" the whole word and its trailing space turn italic, yet the
// selection stays empty. Mixed selections differ by command: partly bold text becomes wholly bold,
// while a subscript at one end makes the command take subscript off.
TEST(InlineCommands, PutOnAndTakeOff) {
    RunGolden({
        {"bold a word",
         "<p>one [two] three</p>",
         IDM_BOLD,
         {},
         "<P>one <B>two</B> three</P>",
         "two"},
        {"bold across paragraphs",
         "<p>o[ne</p><p>tw]o</p>",
         IDM_BOLD,
         {},
         "<P>o<B>ne</B></P><P><B>tw</B>o</P>",
         "ne\r\ntw"},
        {"bold taken off the middle",
         "<p><b>one [two] three</b></p>",
         IDM_BOLD,
         {},
         "<P><B>one </B>two<B> three</B></P>",
         "two"},
        {"strong counts as bold", "<p><strong>[two]</strong></p>", IDM_BOLD, {}, "<P>two</P>"},
        {"partly bold becomes all bold, unnested",
         "<p>[one <b>two</b> three]</p>",
         IDM_BOLD,
         {},
         "<P><B>one two three</B></P>"},
        {"joined to a bold neighbour",
         "<p><b>one</b>[ two]</p>",
         IDM_BOLD,
         {},
         "<P><B>one two</B></P>"},
        {"a bold tag with attributes stays a span",
         "<p><b class=k>[two]</b></p>",
         IDM_BOLD,
         {},
         "<P><SPAN class=\"k\">two</SPAN></P>"},
        {"css bold is taken off too",
         "<p><span style=\"font-weight: bold\">[two]</span></p>",
         IDM_BOLD,
         {},
         "<P>two</P>"},
        {"caret in a word, which stays a caret",
         "<p>one tw[o three</p>",
         IDM_ITALIC,
         {},
         "<P>one <I>two </I>three</P>",
         ""},
        {"italic around an image",
         "<p>[a<img src=x.png>b]</p>",
         IDM_ITALIC,
         {},
         "<P><I>a<IMG src=\"x.png\">b</I></P>"},
        {"underline in a cell",
         "<table><tr><td>[x]</td><td>y</td></tr></table>",
         IDM_UNDERLINE,
         {},
         "<TABLE><TBODY><TR><TD><U>x</U></TD><TD>y</TD></TR></TBODY></TABLE>"},
        {"subscript", "<p>H[2]O</p>", IDM_SUBSCRIPT, {}, "<P>H<SUB>2</SUB>O</P>"},
        {"subscript comes off when one end has it",
         "<p>H<sub>[2</sub>O]</p>",
         IDM_SUBSCRIPT,
         {},
         "<P>H2O</P>"},
        {"superscript replaces subscript",
         "<p>H<sub>[2]</sub>O</p>",
         IDM_SUPERSCRIPT,
         {},
         "<P>H<SUP>2</SUP>O</P>"},
        {"scripts and styles are left alone",
         "<p>[a<script>x</script>b]</p>",
         IDM_BOLD,
         {},
         "<P><B>a</B><SCRIPT>x</SCRIPT><B>b</B></P>"},
    });
}

TEST(InlineCommands, TogglesTwiceGiveBackTheMarkup) {
    for (uint32_t id : {IDM_BOLD, IDM_ITALIC, IDM_UNDERLINE, IDM_SUBSCRIPT, IDM_SUPERSCRIPT}) {
        for (const char* body : {"<p>a [b c] d</p>", "<p>[a</p><div>b<span>c</span>]d</div>",
                                 "<ul><li>[x<li>y]</ul>"}) {
            SCOPED_TRACE(std::to_string(id) + " " + body);
            CommandDoc d(body);
            // Taken from the parsed document and not from the literal, since serializing changes
            // the form: tags come out in upper case and the omitted li end tags are filled in.
            const std::string before = d.Body();
            ASSERT_EQ(d.Exec(id), CommandError::None);
            // Read between the two calls, so a command that did nothing either time could not pass
            // on the unchanged markup alone.
            EXPECT_TRUE(d.Status(id).latched);
            ASSERT_EQ(d.Exec(id), CommandError::None);
            EXPECT_FALSE(d.Status(id).latched);
            EXPECT_EQ(d.Body(), before);
        }
    }
}

TEST(InlineCommands, StatusFollowsTheSelection) {
    CommandDoc d("<p>a <b>b[c</b> d</p>");
    // The flags add up from 1, 2 and 4. All three are set here; the 4 goes when the selection is
    // only partly bold, and the 2 goes as well once design mode is off, which is when Exec answers
    // Disabled.
    EXPECT_EQ(d.Status(IDM_BOLD).flags(), 7u);  // the caret is in bold text
    d.ctx->selection().SelectText(Position::StartOf(d.body()), Position::EndOf(d.body()));
    EXPECT_EQ(d.Status(IDM_BOLD).flags(), 3u);  // only some of it is bold
    d.doc->set_designMode(u"Off");
    EXPECT_EQ(d.Status(IDM_BOLD).flags(), 1u);
    EXPECT_EQ(d.Exec(IDM_BOLD), CommandError::Disabled);
}
