// The view driven as a person drives it: real mouse and key events through
// ViewInput, the document checked afterwards, the hooks seeing the events.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <set>

#include "platform/com/EventSink.h"
#include "platform/html/behaviors/EditHost.h"
#include "platform/html/com/Objects.h"
#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/CommandTarget.h"

#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/InlineStyle.h"
#include "platform/html/dom/Markup.h"
#include "platform/html/edit/EditContext.h"
#include "platform/html/edit/TextWalker.h"
#include "platform/html/services/InProcessClipboard.h"
#include "platform/htmlview/HtmlView.h"
#include "platform/htmlview/ViewInput.h"
#include "platform/htmlview/tests/ViewFixture.h"

namespace htmlview::test {
namespace {

// The clipboard the engine's cut, copy and paste use, for one test.
struct InProcessClipboardForTest {
    // Declared before `installed`, so it is destroyed after it: the service holds a pointer to
    // this clipboard.
    html::InProcessClipboard clipboard;
    html::ScopedService<html::ClipboardService> installed{&clipboard};
};

// The order of the members matters. `in` points at `view`, and members are destroyed in reverse,
// so the input goes first, then the view, and the reference to the document last.
struct ViewDoc {
    html::Ref<html::Document> doc;
    HtmlView view;
    ViewInput in{&view};

    explicit ViewDoc(const std::string& markup) {
        doc = html::Document::Parse(base::Utf8ToUtf16(markup));
        view.resize(600, 400);
        view.SetDocument(doc.get());
        view.SetDesignMode(true);
        view.show();
        // The view lays out its runs as they are needed. Finishing the layout here lets a test ask
        // for a caret or element box anywhere on the page straight away.
        view.FinishLayout();
    }
    // The markup is written out anew, with tag names in upper case and attributes quoted, so
    // expected strings differ from the markup a test passes in.
    std::string body() const { return base::Utf16ToUtf8(html::Markup::InnerHtml(doc->body())); }
    html::Element* byId(const char* id) const { return doc->GetElementById(base::Utf8ToUtf16(id)); }
    // The client point where the caret stands before `offset` of the first
    // text in the element.
    QPoint at(const char* id, size_t offset) {
        // The middle of the caret box's height is used so that the point falls inside the line.
        // The box is in page coordinates and has to be converted, since the view may be scrolled.
        QRect r;
        EXPECT_TRUE(view.layout()->CaretRect({FirstText(byId(id)), offset}, &r));
        return view.ClientFromPage(QPoint(r.left(), r.center().y()));
    }
    html::Selection& selection() { return view.context()->selection(); }
    std::u16string selectedText() {
        html::TextWalker w(doc->body());
        return w.TextBetween(selection().start(), selection().end());
    }
};

TEST(View, HitTestingRoundTripsOverAParagraphAndATable) {
    const std::string content =
        "<p id=p>Round <b>trip</b> over words, wrapping onto a second line when the "
        "paragraph grows long enough to need one.</p>"
        "<table border=1><tr><td id=c>cell one</td><td id=d>two</td></tr></table>";
    // Alone, and late in a page of one wrapper cut into several runs.
    std::string filler;
    // The filler makes the second page taller than the view, so scrolling to the end makes page
    // and client coordinates differ.
    for (int i = 0; i < 20; ++i) filler += "<p>filler " + std::to_string(i) + "</p>";
    for (const std::string& markup : {content, "<div>" + filler + content + "</div>"}) {
        ViewDoc v(markup);
        v.view.verticalScrollBar()->setValue(v.view.verticalScrollBar()->maximum());
        for (const char* id : {"p", "c", "d"}) {
            html::Element* e = v.byId(id);
            for (html::Node* n = e; n; n = n->NextInOrder(e)) {
                if (!n->IsText()) continue;
                auto* t = static_cast<html::Text*>(n);
                for (size_t off = 0; off < t->length(); ++off) {
                    QRect r;
                    ASSERT_TRUE(v.view.layout()->CaretRect({t, off}, &r));
                    html::Position back;
                    ASSERT_TRUE(
                        v.view.layout()->PositionFromPoint(r.left(), r.center().y(), &back));
                    // The end of one text and the start of the next are one place.
                    html::TextWalker w(v.doc->body());
                    // Positions are compared by the text before them, not by node and offset. The
                    // end of "Round " and the start of "trip" name the same place in two ways, and
                    // the hit test may answer with either.
                    EXPECT_EQ(w.CountBetween(html::Position::StartOf(v.doc->body()), back),
                              w.CountBetween(html::Position::StartOf(v.doc->body()), {t, off}))
                        << id << " offset " << off;
                }
            }
        }
        // Typing at a point edits there, in whichever run it is.
        QPoint at = v.at("p", 6);
        // Offset 6 lies between "Round " and "trip", so the typed word gives "Round round trip o":
        // three pieces of six characters, the 18 compared below.
        v.in.Click(at.x(), at.y());
        v.in.Type(u"round ");
        EXPECT_EQ(base::Utf16ToUtf8(html::Markup::InnerText(v.byId("p"))).substr(0, 18),
                  "Round round trip o");
    }
}

TEST(View, ClickThenTypeInsertsTextAsOneUndoStep) {
    ViewDoc v("<p id=a>Hello world</p>");
    QPoint p = v.at("a", 6);
    v.in.Click(p.x(), p.y());
    v.in.Type(u"big ");
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello big world</P>");
    // The four typed characters form a single undo step, so one Ctrl+Z takes away the whole word
    // and one Ctrl+Y brings it back.
    ASSERT_TRUE(v.in.Key("Ctrl+Z"));
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello world</P>");
    ASSERT_TRUE(v.in.Key("Ctrl+Y"));
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello big world</P>");
}

TEST(View, EnterSplitsBackspaceJoinsShiftEnterBreaks) {
    ViewDoc v("<p id=a>Hello world</p>");
    QPoint p = v.at("a", 5);
    v.in.Click(p.x(), p.y());
    v.in.Key("Enter");
    // The new paragraph does not repeat the id.
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello</P><P> world</P>");
    v.in.Type(u"X");
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello</P><P>X world</P>");
    v.in.Key("Backspace");
    // The first Backspace removed the X. This one finds the caret at the start of the second
    // paragraph and joins it to the first, leaving the caret at the join, after "Hello".
    v.in.Key("Backspace");
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello world</P>");
    v.in.Key("Shift+Enter");
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello<BR> world</P>");
    // The caret stands just after the line break, so Delete takes the blank before "world", and
    // the Backspace that follows takes the break itself.
    v.in.Key("Delete");
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello<BR>world</P>");
    v.in.Key("Backspace");
    EXPECT_EQ(v.body(), "<P id=\"a\">Helloworld</P>");
    // The line breaks between a page's blocks are no text of either: the
    // blocks join across them. A rule between them goes first.
    struct Case {
        const char* markup;
        const char* key;
        const char* want;
    } cases[] = {
        {"<p id=a>one</p>\n<p id=b>two</p>", "Backspace", "<P id=\"a\">onetwo</P>\n"},
        {"<p id=a>one</p>\n  <p id=b>two</p>", "Delete", "<P id=\"a\">onetwo</P>\n  "},
        {"<div>\n<p id=a>one</p>\n</div>\n<p id=b>two</p>", "Backspace",
         "<DIV>\n<P id=\"a\">onetwo</P>\n</DIV>\n"},
        {"<p id=a>one</p>\n<hr>\n<p id=b>two</p>", "Backspace",
         "<P id=\"a\">one</P>\n\n<P id=\"b\">two</P>"},
        {"<p id=a>one</p><hr><p id=b>two</p>", "Delete", "<P id=\"a\">one</P><P id=\"b\">two</P>"},
    };
    for (const Case& c : cases) {
        ViewDoc d(c.markup);
        const bool back = std::string(c.key) == "Backspace";
        // The two keys come at the same gap from opposite sides: Backspace from before "two",
        // Delete from after the three letters of "one".
        d.selection().CollapseTo(back ? html::Position{FirstText(d.byId("b")), 0}
                                      : html::Position{FirstText(d.byId("a")), 3});
        d.in.Key(c.key);
        EXPECT_EQ(d.body(), c.want) << c.markup << " " << c.key;
        d.in.Key("Ctrl+Z");
        // Text is compared here instead of markup, so one expected value serves the cases whatever
        // white space or rule lay between their blocks.
        EXPECT_EQ(html::Markup::InnerText(d.doc->body()), u"one\r\ntwo") << c.markup << " undone";
    }
    // Enter in text straight in the body makes paragraphs of it.
    ViewDoc bare("plain text");
    bare.in.Click(5, 12);
    // End puts the caret after the last letter, so it does not matter which letter the click at
    // (5, 12) hit.
    bare.in.Key("End");
    bare.in.Key("Enter");
    // The bare text is wrapped in a paragraph of its own, and the Enter adds the empty one after
    // it.
    EXPECT_EQ(bare.body(), "<P>plain text</P><P></P>");
}

// Enter at either end of a block adds an empty block on that side and
// the caret goes where a person expects: staying with the text when at
// its start, into the new block when at its end. A heading is followed by
// a paragraph; an empty list item ends the list.
TEST(View, EnterAtABlocksEdgesAndInAnEmptyItem) {
    struct Case {
        const char* markup;
        const char* text;  // the caret goes before its first character, or after its last
        bool atEnd;
        const char* want;  // after Enter and typing X
    } cases[] = {
        {"<p id=a>Hello</p>", "Hello", false, "<P></P><P id=\"a\">XHello</P>"},
        {"<p id=a>Hello</p>", "Hello", true, "<P id=\"a\">Hello</P><P>X</P>"},
        {"<p>one</p><p>two</p>", "one", true, "<P>one</P><P>X</P><P>two</P>"},
        {"<h2>Title</h2><p>text</p>", "Title", true, "<H2>Title</H2><P>X</P><P>text</P>"},
        {"<ul><li>one</li><li>two</li></ul>", "two", true,
         "<UL><LI>one</LI><LI>two</LI></UL><P>X</P>"},
    };
    for (const Case& c : cases) {
        ViewDoc v(c.markup);
        html::Text* t = nullptr;
        // The search matches a text node's whole data, not a part of it, and keeps the last match.
        for (html::Node* n = v.doc->body(); n; n = n->NextInOrder(v.doc->body()))
            if (n->IsText() && static_cast<html::Text*>(n)->data() == base::Utf8ToUtf16(c.text))
                t = static_cast<html::Text*>(n);
        ASSERT_TRUE(t) << c.text;
        // Taken from the view and not from `markup`, because writing the document out changes its
        // spelling even before an edit.
        const std::string before = v.body();
        v.selection().CollapseTo({t, c.atEnd ? t->length() : 0});
        // In the list the first Enter adds an empty item after "two", and the second, pressed in
        // that empty item, ends the list. The other cases need one Enter.
        const int enters = std::string(c.markup).find("<li>") != std::string::npos ? 2 : 1;
        for (int i = 0; i < enters; ++i) v.in.Key("Enter");
        v.in.Type(u"X");
        EXPECT_EQ(v.body(), c.want) << c.markup << (c.atEnd ? " at the end" : " at the start");
        // The typed X is one undo step and each Enter another, so the loop runs once more than
        // `enters`: two undos for a paragraph, three for the list.
        for (int i = 0; i <= enters; ++i) v.in.Key("Ctrl+Z");
        EXPECT_EQ(v.body(), before) << c.markup << " undone";
    }
}

// A selection from one paragraph into the next, typed over or deleted,
// leaves one paragraph: what was left of the second joins the first.
// Cells never merge.
TEST(View, ReplacingASelectionAcrossBlocksJoinsThem) {
    struct Case {
        const char* markup;
        const char* from;  // the selection runs from the end of this text
        // How many characters of this text stay: 1 keeps the "o" of "one", 3 keeps the whole word.
        size_t fromOffset;
        const char* to;  // to this offset in this text
        // How many characters of this text go: 2 leaves the "o" of "two", 1 leaves "wo".
        size_t toOffset;
        const char* key;  // "" types X instead
        const char* want;
    } cases[] = {
        {"<p>one</p><p>two</p>", "one", 1, "two", 2, "", "<P>oXo</P>"},
        {"<p>one</p><p>two</p>", "one", 3, "two", 1, "", "<P>oneXwo</P>"},
        {"<p>one</p><p>two</p>", "one", 1, "two", 2, "Delete", "<P>oo</P>"},
        {"<p>one</p><p>two</p>", "one", 1, "two", 2, "Backspace", "<P>oo</P>"},
        {"<h2>one</h2><ul><li>two</li></ul>", "one", 1, "two", 2, "", "<H2>oXo</H2>"},
        {"<table><tr><td>one</td><td>two</td></tr></table>", "one", 1, "two", 2, "",
         "<TABLE><TBODY><TR><TD>oX</TD><TD>o</TD></TR></TBODY></TABLE>"},
    };
    for (const Case& c : cases) {
        ViewDoc v(c.markup);
        auto text = [&](const char* data) {
            for (html::Node* n = v.doc->body(); n; n = n->NextInOrder(v.doc->body()))
                if (n->IsText() && static_cast<html::Text*>(n)->data() == base::Utf8ToUtf16(data))
                    return static_cast<html::Text*>(n);
            // The cast gives both returns the same type; a bare nullptr would make the lambda's
            // return type ambiguous, and it would not compile.
            return static_cast<html::Text*>(nullptr);
        };
        ASSERT_TRUE(text(c.from) && text(c.to)) << c.markup;
        const std::string before = v.body();
        v.selection().SelectText({text(c.from), c.fromOffset}, {text(c.to), c.toOffset});
        if (*c.key)
            v.in.Key(c.key);
        else
            v.in.Type(u"X");
        EXPECT_EQ(v.body(), c.want) << c.markup << " " << c.key;
        // Removing the selection, joining the blocks and putting in the X count as one step, so a
        // single undo must restore both blocks.
        v.in.Key("Ctrl+Z");
        EXPECT_EQ(v.body(), before) << c.markup << " undone in one step";
    }
}

TEST(View, ArrowsStopAtEachEndOfABlockAndPassTheGapsBetweenBlocks) {
    ViewDoc v("<p id=a>one</p>\n<p id=b>two</p>");
    html::Text* one = FirstText(v.byId("a"));
    html::Text* two = FirstText(v.byId("b"));
    v.selection().CollapseTo({one, 3});
    // From the end of "one", Right goes straight to the start of "two": the newline between the
    // paragraphs is no stop, but the two block ends are separate ones. The second Right enters
    // "two", and the three Lefts retrace the way and go one letter further.
    const html::Position stops[] = {{two, 0}, {two, 1}, {two, 0}, {one, 3}, {one, 2}};
    const char* keys[] = {"Right", "Right", "Left", "Left", "Left"};
    for (size_t i = 0; i < std::size(keys); ++i) {
        v.in.Key(keys[i]);
        EXPECT_EQ(v.selection().caret(), stops[i]) << i << " " << keys[i];
    }
    // Up and Down go past the margins between the paragraphs.
    v.in.Key("Down");
    // The node is checked but not the offset, since the letter reached depends on glyph widths.
    EXPECT_EQ(v.selection().caret().node, two);
    v.in.Key("Up");
    EXPECT_EQ(v.selection().caret().node, one);
}

TEST(View, TextTypedAmongBlocksGoesIntoTheBlockBeside) {
    struct Case {
        bool start;       // the body's start, else its end
        const char* key;  // "" types X
        const char* want;
    } cases[] = {
        {true, "", "<P>Xone</P>\n<P>two</P>\n"},
        {false, "", "<P>one</P>\n<P>twoX</P>\n"},
        {true, "Enter", "<P></P><P>one</P>\n<P>two</P>\n"},
        {true, "Shift+Enter", "<P><BR>one</P>\n<P>two</P>\n"},
        {true, "Delete", "<P>ne</P>\n<P>two</P>\n"},
        {false, "Backspace", "<P>one</P>\n<P>tw</P>\n"},
    };
    for (const Case& c : cases) {
        ViewDoc v("<p>one</p>\n<p>two</p>\n");
        html::Element* body = v.doc->body();
        // Both places are in the body itself, outside the paragraphs, and the end lies after the
        // trailing newline. The edit is expected in the nearest paragraph: Delete at the start
        // takes the "o" of "one", Backspace at the end the "o" of "two".
        v.selection().CollapseTo(c.start ? html::Position::StartOf(body)
                                         : html::Position::EndOf(body));
        if (*c.key)
            v.in.Key(c.key);
        else
            v.in.Type(u"X");
        EXPECT_EQ(v.body(), c.want) << c.start << " " << c.key;
    }
}

// Home and End go to the ends of the caret's line in its own block: a
// table's next cell on the same row is another block's line.
TEST(View, HomeAndEndStayInTheCaretsCell) {
    ViewDoc v("<table border=1><tr><td id=a>left cell</td><td id=b>right cell</td></tr></table>");
    QPoint p = v.at("a", 2);
    v.in.Click(p.x(), p.y());
    v.in.Key("End");
    v.in.Type(u"X");
    // The point is worked out afresh, because the X typed into the first cell may have shifted the
    // second.
    p = v.at("b", 3);
    v.in.Click(p.x(), p.y());
    v.in.Key("Home");
    v.in.Type(u"Y");
    EXPECT_EQ(base::Utf16ToUtf8(html::Markup::InnerText(v.byId("a"))), "left cellX");
    EXPECT_EQ(base::Utf16ToUtf8(html::Markup::InnerText(v.byId("b"))), "Yright cell");
    v.in.Key("Shift+End");
    // The caret was left after the typed Y, so extending to the end of the line takes the cell's
    // text without it.
    EXPECT_EQ(v.selectedText(), u"right cell");
}

// Ctrl+End on a page just shown goes to the end of its text without
// laying out every run, and the view stays on the caret as the runs above
// it are laid out; Ctrl+Shift+Home then selects back to the start.
TEST(View, CtrlEndAndCtrlHomeGoToTheDocumentsEnds) {
    std::string markup;
    for (int i = 0; i < 400; ++i) markup += "<p>paragraph " + std::to_string(i) + "</p>";
    // White space after the last block shows nothing: the end is the last word.
    html::Ref<html::Document> doc =
        html::Document::Parse(base::Utf8ToUtf16(markup + "<p>end</p>\n  \n"));
    // ViewDoc is not used here: its constructor finishes the layout, and the count of runs laid
    // out below would then mean nothing.
    HtmlView view;
    view.resize(600, 400);
    view.SetDocument(doc.get());
    view.SetDesignMode(true);
    view.show();
    QImage screen(600, 400, QImage::Format_RGB32);
    // Rendering into a picture draws the top of the page before a key is pressed, as on a page
    // just shown.
    view.viewport()->render(&screen);
    // sendEvent delivers the key before it returns, so the checks can follow directly.
    auto key = [&](Qt::KeyboardModifiers mods, int k) {
        QKeyEvent press(QEvent::KeyPress, k, mods);
        QApplication::sendEvent(&view, &press);
    };
    key(Qt::ControlModifier, Qt::Key_End);
    // The body's last child is the white space after the last block, so the sibling before it is
    // the paragraph holding "end".
    html::Text* last = FirstText(html::AsElement(doc->body()->lastChild()->previousSibling()));
    EXPECT_EQ(view.context()->selection().caret(), html::Position(last, 3));
    // Fewer than half of the runs may have been laid out by now; a jump that laid out the whole
    // page would fail here.
    EXPECT_LT(view.layout()->layoutsDone(), view.layout()->chunkCount() / 2);
    auto caretInView = [&]() {
        QRect c;
        EXPECT_TRUE(view.layout()->CaretRect(view.context()->selection().caret(), &c));
        // ClientFromPage gives coordinates within the viewport, so the rectangle to test against
        // starts at (0, 0) and has the viewport's size.
        return QRect(QPoint(), view.viewport()->size()).contains(view.ClientFromPage(c.center()));
    };
    EXPECT_TRUE(caretInView());
    // This lays out the runs above the caret that the jump passed over. Their heights may change
    // and move the caret on the page, so the view has to follow for the next check to hold.
    view.FinishLayout();
    EXPECT_TRUE(caretInView());
    // Shift keeps the selection's other end where Ctrl+End put the caret, so the text should run
    // from the first paragraph to "end".
    key(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Home);
    html::TextWalker w(doc->body());
    const std::u16string all =
        w.TextBetween(view.context()->selection().start(), view.context()->selection().end());
    EXPECT_EQ(all.substr(0, 11), u"paragraph 0");
    EXPECT_EQ(all.substr(all.size() - 3), u"end");
}

TEST(View, MouseSelectsWordsRangesAndExtends) {
    ViewDoc v("<p id=a>alpha beta gamma delta</p>");
    // Offset 8 falls inside "beta", which starts at 6. The double click takes the word with the
    // blank after it.
    QPoint b = v.at("a", 8);
    v.in.DoubleClick(b.x(), b.y());
    EXPECT_EQ(v.selectedText(), u"beta ");
    QPoint from = v.at("a", 0), to = v.at("a", 10);
    v.in.Drag(from.x(), from.y(), to.x(), to.y());
    EXPECT_EQ(v.selectedText(), u"alpha beta");
    // The drag's starting point stays fixed, so the selection grows from offset 0 to the end of
    // the line.
    v.in.Key("Shift+End");
    EXPECT_EQ(v.selectedText(), u"alpha beta gamma delta");
    // Left collapses the selection to its start, offset 0, and the two extending steps then take
    // "al".
    v.in.Key("Left");
    v.in.Key("Shift+Right");
    v.in.Key("Shift+Right");
    EXPECT_EQ(v.selectedText(), u"al");
    // Typing replaces the selection.
    v.in.Type(u"AL");
    EXPECT_EQ(v.body(), "<P id=\"a\">ALpha beta gamma delta</P>");
    v.in.Key("Ctrl+A");
    v.in.Key("Delete");
    EXPECT_EQ(html::Markup::InnerText(v.doc->body()), u"");
}

TEST(View, ShortcutsRunTheEnginesCommands) {
    // Declared before the view, so the clipboard stays installed for as long as the view exists.
    InProcessClipboardForTest clipboard;
    ViewDoc v("<p id=a>Hello world again</p>");
    QPoint w = v.at("a", 8);
    v.in.DoubleClick(w.x(), w.y());
    for (const char* key : {"Ctrl+B", "Ctrl+I", "Ctrl+U"}) ASSERT_TRUE(v.in.Key(key)) << key;
    const std::string formatted = v.body();
    // The tags are looked for one by one, which leaves their nesting order open.
    EXPECT_NE(formatted.find("<B>"), std::string::npos) << formatted;
    EXPECT_NE(formatted.find("<I>"), std::string::npos) << formatted;
    EXPECT_NE(formatted.find("<U>"), std::string::npos) << formatted;
    // Each of the three formats was its own step, so it takes three undos to get the plain
    // paragraph back.
    v.in.Key("Ctrl+Z");
    v.in.Key("Ctrl+Z");
    v.in.Key("Ctrl+Z");
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello world again</P>");
    // Cut, then paste at the end.
    w = v.at("a", 8);
    v.in.DoubleClick(w.x(), w.y());
    v.in.Key("Ctrl+X");
    EXPECT_EQ(html::Markup::InnerText(v.doc->body()), u"Hello again");
    v.in.Key("End");
    v.in.Key("Ctrl+V");
    EXPECT_EQ(html::Markup::InnerText(v.doc->body()), u"Hello againworld");
    v.in.Key("Ctrl+A");
    v.in.Key("Ctrl+C");
    EXPECT_EQ(html::Markup::InnerText(v.doc->body()), u"Hello againworld")
        << "copy changes nothing";
}

TEST(View, FormatsAtACaretGoToWhatIsTypedThere) {
    ViewDoc v("<p id=a>Hello </p>");
    v.selection().CollapseTo({FirstText(v.byId("a")), 6});
    v.in.Key("Ctrl+B");
    // No markup has changed yet. The format is held with the caret until something is typed, and
    // the command's state already reports it as on.
    EXPECT_TRUE(
        html::CommandTarget::Status(*v.view.context(), html::CommandGroup::Engine, html::IDM_BOLD)
            .latched);
    v.in.Type(u"world");
    v.in.Key("Ctrl+B");
    v.in.Key("Ctrl+I");
    // The bold asked for earlier is now off and italic on. The leading blank still joins the bold
    // run, and italic starts with "again".
    v.in.Type(u" again");
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello <B>world </B><I>again</I></P>")
        << "a blank takes no format: the next word does";
    v.in.Key("Ctrl+Z");
    v.in.Key("Ctrl+Z");
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello </P>") << "each typed run one step";
    // Asked for, then the caret moves: nothing is kept.
    v.in.Key("Ctrl+B");
    // Going left and back right ends at the same place, but the move has dropped the waiting bold,
    // so the x comes out plain.
    v.in.Key("Left");
    v.in.Key("Right");
    v.in.Type(u"x");
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello x</P>");
    // A colour and a size likewise, read back as what will come out.
    html::CommandArgs red, five, size;
    // The number keeps red in its lowest byte, so 0x0000FF is written out as "#ff0000".
    red.in = int32_t{0x0000FF};
    five.in = int32_t{5};
    // With this set and no input given, the command reads the size instead of setting it, and the
    // answer goes to `shown`.
    size.wantsValue = true;
    html::CommandValue shown;
    for (auto [id, args] : {std::pair{html::IDM_FORECOLOR, red}, {html::IDM_FONTSIZE, five}})
        ASSERT_EQ(html::CommandTarget::Exec(*v.view.context(), html::CommandGroup::Engine, id, args,
                                            nullptr),
                  html::CommandError::None);
    ASSERT_EQ(html::CommandTarget::Exec(*v.view.context(), html::CommandGroup::Engine,
                                        html::IDM_FONTSIZE, size, &shown),
              html::CommandError::None);
    // Nothing has been typed since the size was set, so the 5 comes from the waiting format and
    // not from the document.
    EXPECT_EQ(std::get<int32_t>(shown), 5);
    v.in.Type(u"red");
    EXPECT_EQ(v.body(), "<P id=\"a\">Hello x<FONT color=\"#ff0000\" size=\"5\">red</FONT></P>");
}

TEST(View, ClickOnAnImageMakesAControlSelection) {
    ViewDoc v("<p>before <img id=i src=\"" CURAT_TEST_DATA "/pic.png\"> after</p>");
    QRect r;
    ASSERT_TRUE(v.view.layout()->ElementRect(v.byId("i"), &r));
    QPoint c = v.view.ClientFromPage(r.center());
    v.in.Click(c.x(), c.y());
    // Fatal on purpose: the next line takes the front of `controls()`, which needs a selection
    // that holds an element.
    ASSERT_EQ(v.selection().kind(), html::Selection::Kind::Control);
    EXPECT_EQ(v.selection().controls().front().get(), v.byId("i"));
    v.in.Key("Delete");
    // The blanks on either side of the image both stay, hence the two spaces.
    EXPECT_EQ(v.body(), "<P>before  after</P>");
}

TEST(View, AnImagesHandlesResizeItInOneUndoStep) {
    ViewDoc v("<p>before <img id=i src=\"" CURAT_TEST_DATA
              "/pic.png\" width=40 height=30> after</p>");
    QRect r;
    ASSERT_TRUE(v.view.layout()->ElementRect(v.byId("i"), &r));
    QPoint c = v.view.ClientFromPage(r.center());
    // The click selects the image first; its handles belong to that selection.
    v.in.Click(c.x(), c.y());
    const std::string before = v.body();
    QPoint corner = v.view.ClientFromPage(r.bottomRight());
    v.in.Drag(corner.x(), corner.y(), corner.x() + 20, corner.y() + 10);
    // The corner moved by (20, 10), so the width goes from 40 to 60 and the height from 30 to 40.
    // Both attributes change in one step, which the single undo below takes back.
    EXPECT_EQ(v.byId("i")->AttributeOr(u"width"), u"60");
    EXPECT_EQ(v.byId("i")->AttributeOr(u"height"), u"40");
    ASSERT_TRUE(v.view.layout()->ElementRect(v.byId("i"), &r));
    EXPECT_EQ(r.width(), 60);
    v.in.Key("Ctrl+Z");
    EXPECT_EQ(v.body(), before);
}

TEST(View, ARightClickOutsideTheSelectionMovesItThere) {
    ViewDoc v(
        "<p id=a>alpha beta</p><table><tr><td id=c>cell</td></tr></table>"
        "<p>x <img id=i src=\"" CURAT_TEST_DATA "/pic.png\"></p>");
    QPoint w = v.at("a", 7);
    v.in.DoubleClick(w.x(), w.y());
    ASSERT_EQ(v.selectedText(), u"beta");
    // Inside the selection it stays, for the menu to cut or copy it.
    v.in.Click(w.x(), w.y(), 2);
    v.view.contextMenu()->hide();
    EXPECT_EQ(v.selectedText(), u"beta");
    // In a cell: a caret there, so the menu's table commands find the cell.
    QPoint c = v.at("c", 2);
    v.in.Click(c.x(), c.y(), 2);
    v.view.contextMenu()->hide();
    EXPECT_EQ(v.selection().kind(), html::Selection::Kind::None);
    // The innermost element around the caret is the cell itself, not the table or the paragraph
    // that held the selection before.
    EXPECT_EQ(v.selection().caret().ScopeElement(), v.byId("c"));
    // On an image: the image selected.
    QRect r;
    ASSERT_TRUE(v.view.layout()->ElementRect(v.byId("i"), &r));
    QPoint i = v.view.ClientFromPage(r.center());
    v.in.Click(i.x(), i.y(), 2);
    v.view.contextMenu()->hide();
    ASSERT_EQ(v.selection().kind(), html::Selection::Kind::Control);
    EXPECT_EQ(v.selection().controls().front().get(), v.byId("i"));
}

// What the document's event sinks heard, and which events they cancel.
struct Heard {
    DISPID id;
    LONG x, y, button, keyCode;
    // A bare pointer, used for comparison with an element of the same document; null when the
    // event names no source.
    html::Element* target;
    bool shift;
};

// The handlers registered below capture `this`, so the object has to stay where it was built for
// as long as the sink is connected.
struct Listening {
    ComPtr<com::EventSink> sink = com::MakeCom<com::EventSink>(HTMLDocumentEvents2::iid);
    ComPtr<html::DocumentObject> face;
    std::vector<Heard> heard;
    // Read as each event arrives, so a test may change it between two inputs.
    std::set<DISPID> cancel;

    explicit Listening(html::Document* doc) : face(html::DocumentObject::Wrap(doc)) {
        for (DISPID id :
             {DISPID_HTMLDOCUMENTEVENTS2_ONCLICK, DISPID_HTMLDOCUMENTEVENTS2_ONDBLCLICK,
              DISPID_HTMLDOCUMENTEVENTS2_ONKEYDOWN, DISPID_HTMLDOCUMENTEVENTS2_ONKEYPRESS,
              DISPID_HTMLDOCUMENTEVENTS2_ONKEYUP, DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEDOWN,
              DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEMOVE, DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEUP,
              DISPID_HTMLDOCUMENTEVENTS2_ONCONTEXTMENU})
            sink->On(id, [this, id](const com::DispArgs& args) {
                const VARIANT* arg = args.Positional(0);
                ComPtr<IHTMLEventObj> e;
                // A failed assertion leaves this handler and not the test; the event is then not
                // recorded.
                ASSERT_TRUE(arg && arg->vt == VT_DISPATCH);
                ASSERT_EQ(arg->pdispVal->QueryInterface(IID_PPV_ARGS(e.put())), S_OK);
                Heard h{id, 0, 0, 0, 0, nullptr, false};
                e->get_clientX(&h.x);
                e->get_clientY(&h.y);
                e->get_button(&h.button);
                e->get_keyCode(&h.keyCode);
                VARIANT_BOOL shift = VARIANT_FALSE;
                e->get_shiftKey(&shift);
                h.shift = shift == VARIANT_TRUE;
                ComPtr<IHTMLElement> src;
                if (SUCCEEDED(e->get_srcElement(src.put())) && src)
                    h.target = html::ElementObject::ElementOf(src.get());
                // The event is recorded before it is cancelled, so cancelled events count as heard
                // too.
                heard.push_back(h);
                if (cancel.count(id)) e->put_returnValue(Variant(false));
            });
        EXPECT_EQ(sink->Connect(face->GetUnknown()), S_OK);
    }
    // The connection is cut before the members go, so no handler can run on a half-destroyed
    // object.
    ~Listening() { sink->Disconnect(); }
    int count(DISPID id) const {
        int n = 0;
        for (const Heard& h : heard) n += h.id == id;
        return n;
    }
};

TEST(View, MouseAndKeysFireTheDocumentEventsAndASinkMayCancel) {
    ViewDoc v("<p id=a>Some text</p>");
    Listening events(v.doc.get());
    QPoint p = v.at("a", 2);
    v.in.Click(p.x(), p.y(), 2);
    ASSERT_EQ(events.count(DISPID_HTMLDOCUMENTEVENTS2_ONCONTEXTMENU), 1);
    // This points into `events.heard`, and the vector may move its elements when it grows. It is
    // read before the next input for that reason.
    const Heard* menu = nullptr;
    for (const Heard& h : events.heard)
        if (h.id == DISPID_HTMLDOCUMENTEVENTS2_ONCONTEXTMENU) menu = &h;
    EXPECT_EQ(menu->x, p.x());
    EXPECT_EQ(menu->y, p.y());
    EXPECT_EQ(menu->button, 2);
    EXPECT_EQ(menu->target, v.byId("a"));
    // Nobody cancelled: the engine's own menu.
    EXPECT_EQ(v.view.contextMenusShown(), 1);
    QStringList texts;
    for (QAction* a : v.view.contextMenu()->actions())
        if (!a->isSeparator()) texts << a->text();
    EXPECT_EQ(texts, QStringList({"Cut", "Copy", "Paste", "Select All"}));
    v.view.contextMenu()->hide();
    events.cancel.insert(DISPID_HTMLDOCUMENTEVENTS2_ONCONTEXTMENU);
    v.in.Click(p.x(), p.y(), 2);
    // The sink heard the second right click as well; cancelling stops the menu, not the event.
    EXPECT_EQ(events.count(DISPID_HTMLDOCUMENTEVENTS2_ONCONTEXTMENU), 2);
    EXPECT_EQ(v.view.contextMenusShown(), 1) << "a cancelled event shows no menu";

    // A drag: down, moves on the way, up, click.
    events.heard.clear();
    v.in.Drag(p.x(), p.y(), p.x() + 30, p.y());
    ASSERT_FALSE(events.heard.empty());
    EXPECT_EQ(events.heard.front().id, DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEDOWN);
    EXPECT_GE(events.count(DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEMOVE), 4);
    EXPECT_EQ(events.heard.back().id, DISPID_HTMLDOCUMENTEVENTS2_ONCLICK);
    EXPECT_EQ(events.heard.back().x, p.x() + 30);

    // Keys carry the platform's key codes; a cancelled key press types nothing.
    events.heard.clear();
    v.in.Key("Shift+End");
    ASSERT_EQ(events.count(DISPID_HTMLDOCUMENTEVENTS2_ONKEYDOWN), 1);
    // 0x23 is the platform's virtual key code for End, not Qt's own value for the key.
    EXPECT_EQ(events.heard.front().keyCode, 0x23);
    EXPECT_TRUE(events.heard.front().shift);
    EXPECT_EQ(events.heard.front().target, v.byId("a"));
    EXPECT_EQ(events.count(DISPID_HTMLDOCUMENTEVENTS2_ONKEYUP), 1);
    // Drops the selection made by Shift+End and leaves the caret after "text", where the two
    // typing checks below expect it.
    v.in.Key("End");
    events.cancel.insert(DISPID_HTMLDOCUMENTEVENTS2_ONKEYPRESS);
    v.in.Type(u"x");
    EXPECT_EQ(v.body(), "<P id=\"a\">Some text</P>");
    // Assigning replaces the whole set, so key presses are let through again while mouse downs are
    // cancelled.
    events.cancel = {DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEDOWN};
    QPoint start = v.at("a", 0);
    v.in.Click(start.x(), start.y());
    events.cancel.clear();
    v.in.Type(u"!");
    // The cancelled click was aimed at the paragraph's start. The caret stayed at the end, so the
    // "!" follows "text".
    EXPECT_EQ(v.body(), "<P id=\"a\">Some text!</P>") << "a cancelled mouse down moves no caret";
}

// A client site whose edit host snaps as the grid's does, recording corners.
class SnapSite final : public com::ComObject<SnapSite, IServiceProvider, IHTMLEditHost> {
  public:
    std::vector<LONG> corners;
    // The result is cleared before the service is checked, so a caller asking for another service
    // gets null along with the error.
    HRESULT QueryService(REFGUID service, REFIID riid, void** ppv) override {
        *ppv = nullptr;
        if (service != SID_SHTMLEditHost) return E_NOINTERFACE;
        return QueryInterface(riid, ppv);
    }
    HRESULT SnapRect(IHTMLElement* element, RECT* r, ELEMENT_CORNER corner) override {
        if (!element || !r) return E_INVALIDARG;
        // Recorded after the argument check, so a refused call leaves no entry.
        corners.push_back(corner);
        // The nearest multiple of 50, less 2. For 127, (127 + 25) / 50 is 3, and 150 - 2 gives
        // 148; 141 comes to 148 in the same way.
        auto low = [](LONG v) { return 50 * ((v + 25) / 50) - 2; };
        auto high = [](LONG v) { return 50 * ((v + 25) / 50) + 1; };
        if (corner == ELEMENT_CORNER_NONE) {
            // A move shifts both sides by the same amount, so the size is kept: an 80 by 60 box at
            // (127, 141) goes by 21 and 7 to (148, 148).
            const LONG dx = low(r->left) - r->left, dy = low(r->top) - r->top;
            *r = {r->left + dx, r->top + dy, r->right + dx, r->bottom + dy};
        }
        // A resize moves the dragged edges alone, while the opposite ones stay put.
        if (corner == ELEMENT_CORNER_BOTTOMRIGHT)
            r->right = high(r->right), r->bottom = high(r->bottom);
        if (corner == ELEMENT_CORNER_TOP) r->top = low(r->top);
        return S_OK;
    }
};

TEST(View, DraggingAPositionedElementSnapsThroughTheEditHost) {
    ViewDoc v(
        "<p>text</p><div id=d style=\"position:absolute; left:100px; top:100px; width:80px; "
        "height:60px; background:#ccc\">box</div>");
    ComPtr<html::DocumentObject> face = html::DocumentObject::Wrap(v.doc.get());
    ComPtr<SnapSite> site = com::MakeCom<SnapSite>();
    // The provider is set on the document, and the view's drags reach SnapRect through it. It is
    // taken off again at the end of the test.
    html::EditHost::SetServiceProvider(v.doc.get(), static_cast<IServiceProvider*>(site.get()));
    // Grab it by its edge and move it by (27, 41): 127 and 141 snap to 148.
    QPoint edge = v.view.ClientFromPage(QPoint(101, 130));
    // The grab point is one pixel inside the left edge, which lies at 100. The distance dragged is
    // what counts, not where on the edge it began.
    v.in.Drag(edge.x(), edge.y(), edge.x() + 27, edge.y() + 41);
    ASSERT_FALSE(site->corners.empty());
    for (LONG c : site->corners) EXPECT_EQ(c, ELEMENT_CORNER_NONE);
    html::InlineStyle style(v.byId("d"));
    EXPECT_EQ(style.Get(u"left"), u"148px");
    EXPECT_EQ(style.Get(u"top"), u"148px");
    // Handles resize: bottom-right (8) ends one pixel beyond a multiple of
    // 50, the top handle (1) two pixels above one.
    struct Case {
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        QPoint (*handle)(const QRect&);
        QPoint by;
        LONG corner;
    } cases[] = {
        {[](const QRect& r) { return r.bottomRight() + QPoint(1, 1); },
         {30, 20},
         ELEMENT_CORNER_BOTTOMRIGHT},
        {[](const QRect& r) { return QPoint(r.center().x(), r.top() - 1); },
         {0, -30},
         ELEMENT_CORNER_TOP},
    };
    for (const Case& c : cases) {
        site->corners.clear();
        QRect r;
        // The box is read again for each case, because the drag before it has moved the edges the
        // handles sit on.
        ASSERT_TRUE(v.view.layout()->ElementRect(v.byId("d"), &r));
        QPoint handle = v.view.ClientFromPage(c.handle(r));
        v.in.Drag(handle.x(), handle.y(), handle.x() + c.by.x(), handle.y() + c.by.y());
        ASSERT_FALSE(site->corners.empty());
        EXPECT_EQ(site->corners.back(), c.corner);
    }
    QRect r;
    ASSERT_TRUE(v.view.layout()->ElementRect(v.byId("d"), &r));
    // right() is the last pixel inside, so adding 1 gives the edge that SnapRect set. The box
    // ended at 148 + 80 = 228; 30 more is 258, which snaps to 251, and 251 % 50 is 1.
    EXPECT_EQ((r.right() + 1) % 50, 1);
    // The top was at 148; moved up by 30 it is 118, which snaps to 98, and 98 % 50 is 48.
    EXPECT_EQ(r.top() % 50, 48);
    // Each drag is one undo step.
    for (int i = 0; i < 3; ++i) v.in.Key("Ctrl+Z");
    // Three undos cover the one move and the two resizes. `style` reads the element when asked, so
    // the object made earlier shows the restored values.
    EXPECT_EQ(style.Get(u"left"), u"100px");
    EXPECT_EQ(style.Get(u"width"), u"80px");
    html::EditHost::SetServiceProvider(v.doc.get(), nullptr);
}

TEST(View, TheBrowsingViewNavigatesLinksAndDrawsNoCaret) {
    ViewDoc v("<p id=a>go <a href=\"next.html\">there</a></p>");
    std::u16string went;
    // The hook takes the address instead of a real navigation, so the test can look at what would
    // be opened.
    v.view.hooks().navigate = [&](const std::u16string& href) { went = href; };
    v.in.DesignMode(false);
    EXPECT_EQ(v.doc->designMode(), u"Off");
    auto p = v.in.PointOf(u"there");
    // The text may not be found, so the result is checked before it is dereferenced; the last line
    // of the test covers the case of text that is absent.
    ASSERT_TRUE(p);
    v.in.Click(p->x(), p->y());
    EXPECT_EQ(went, u"next.html") << "a page without an address: as written";
    v.doc->set_url(u"http://site.test/dir/page.html");
    // Setting the address changes nothing in the layout, so the point found before still lies on
    // the link.
    v.in.Click(p->x(), p->y());
    EXPECT_EQ(went, u"http://site.test/dir/next.html") << "resolved against the page's address";
    // With design mode off, typing must leave the document as it was.
    v.in.Type(u"x");
    EXPECT_EQ(v.body(), "<P id=\"a\">go <A href=\"next.html\">there</A></P>");
    EXPECT_FALSE(v.in.PointOf(u"absent"));
}

}  // namespace
}  // namespace htmlview::test
