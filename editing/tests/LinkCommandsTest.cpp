// Bookmarks and links through their dialogs: markup in with the selection,
// the dialog answered, markup out.
#include <gtest/gtest.h>

#include <QListWidget>

#include "editing/CBookmarkDlg.h"
#include "editing/CBookmarksDlg.h"
#include "editing/CHyperlinkDlg.h"
#include "editing/LinkCommands.h"
#include "editing/Links.h"
#include "editing/tests/EditingFixture.h"
#include "platform/ui/CommonDialogs.h"

namespace {

using Names = std::vector<std::string>;
using B = CBookmarkDlg;
using H = CHyperlinkDlg;

// Runs the bookmark and link commands against a real document with the dialogs answered by a
// driver. A test loads markup, selects something, queues an answer or a step function under the
// dialog's title, then presses the command; the queued part runs while the dialog is open, so
// values it captures can be read only after the press. Anchors the commands write have upper-case
// attribute names (ID, NAME, HREF), while those parsed from the test's markup come back in lower
// case, which tells the two apart in the expected bodies.
class LinkCommandsTest : public EditingTest {
  protected:
    void SetUp() override {
        // The base goes first, since the mapping dereferences the frame.
        EditingTest::SetUp();
        editing::MapLinkCommands(*frame);
    }
    // The items of list `id` of `dialog`, in the order shown.
    static Names Items(ui::Dialog& dialog, int id) {
        // Goes through the dialog's own Count and ItemText, so it serves the bookmark lists and
        // the link type list alike.
        Names out;
        for (int i = 0; i < dialog.Count(id); ++i) out.push_back(dialog.ItemText(id, i));
        return out;
    }
    // What is typed next lands at the caret.
    void TypeAtCaret(const char* text) {
        // The text is inserted as HTML, so '<' or '&' in it would be read as markup. A failed
        // ASSERT leaves only this helper, and the calling test goes on to its own checks.
        ComPtr<IHTMLTxtRange> range;
        ASSERT_EQ(host::GetSelectionRange(&range), S_OK);
        ASSERT_EQ(range->pasteHTML(Bstr(text).get()), S_OK);
    }
};

TEST_F(LinkCommandsTest, ABookmarkIsAnEmptyAnchorInFrontOfTheSelection) {
    UseDocument(u"<p>one two</p>");
    SelectText(u"two");
    driver->Queue({B::kTitle, {{B::kName, std::string("mark")}}, IDOK});
    Press(32843);
    // The selected word stays outside: the anchor is put in front of "two" and doesn't wrap it.
    EXPECT_EQ(Body(), "<P>one <A ID=\"mark\" NAME=\"mark\"></A>two</P>");
    TypeAtCaret("x");  // the caret inside the anchor's end
    EXPECT_EQ(Body(), "<P>one <A ID=\"mark\" NAME=\"mark\">x</A>two</P>");
}

TEST_F(LinkCommandsTest, ATypedNameIsTheValueOfBothAttributesAndNothingMore) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "<A ID=\"\" NAME=\"\"></A>"},
        {"a\" onclick=\"x",
         "<A ID=\"a&quot; onclick=&quot;x\" NAME=\"a&quot; onclick=&quot;x\"></A>"},
        {"R&D", "<A ID=\"R&amp;D\" NAME=\"R&amp;D\"></A>"},
    };
    // Quotes and ampersands are escaped exactly once on the way in: R&D becomes R&amp;D in the
    // markup and is R&D again when BookmarkNames reads it. A quote typed in the name therefore
    // can't end the attribute and start an onclick of its own. An empty name still makes an
    // anchor.
    for (auto [name, anchor] : cases) {
        UseDocument(u"<p>x</p>");
        SelectText(u"x");
        driver->Queue({B::kTitle, {{B::kName, std::string(name)}}, IDOK});
        Press(32843);
        EXPECT_EQ(Body(), std::string("<P>") + anchor + "x</P>") << name;
        EXPECT_EQ(editing::BookmarkNames(), Names{name});
    }
}

TEST_F(LinkCommandsTest, TheListShowsEveryAnchorsIdSortedAndDeleteRemovesThemAll) {
    UseDocument(
        u"<p><a id=b name=b>1</a><a name=n>2</a><a id=a name=a>3</a><a id=b name=x>4</a>"
        u"<a id=B name=B>5</a></p>");
    // Taken from the id and in document order: the second anchor has only a name and counts as an
    // empty string, and the fourth is "b" although its name is x.
    EXPECT_EQ(editing::BookmarkNames(), (Names{"b", "", "a", "b", "B"}));
    Names shown;
    driver->Steps(B::kTitle, [&](ui::Dialog& d) {
        shown = Items(d, B::kList);
        EXPECT_TRUE(d.Press(B::kDelete));  // nothing chosen: nothing happens
        EXPECT_FALSE(d.IsEnded());
        EXPECT_FALSE(d.Control(B::kRename)->isVisibleTo(&d));
        EXPECT_FALSE(d.Control(B::kGoto)->isVisibleTo(&d));
        // Position 2 in the sorted list "", a, b, b, B is the first "b". Deleting goes by the id
        // with case respected, so both anchors with id b go and B stays, although the sorting
        // ignores case.
        d.SetCurSel(B::kList, 2);  // "b", not "B"
        d.Press(B::kDelete);
    });
    const std::string before = Body();
    Press(32843);
    EXPECT_EQ(shown, (Names{"", "a", "b", "b", "B"}));  // sorted without regard to case
    // Only the tags are removed; the texts 1 and 4 remain where their anchors were.
    EXPECT_EQ(Body(),
              "<P>1<A name=\"n\">2</A><A id=\"a\" name=\"a\">3</A>4<A id=\"B\" "
              "name=\"B\">5</A></P>");
    // A single undo brings back both anchors, so the deletion is one step however many it removes.
    Undo();
    EXPECT_EQ(Body(), before);
}

TEST_F(LinkCommandsTest, CancelLeavesTheDocumentAsItWas) {
    UseDocument(u"<p><a id=a name=a>1</a> word</p>");
    const std::string before = Body();
    SelectText(u"word");
    // Filled in completely, as is the link answer below, so that Cancel is the only reason for
    // nothing to be written.
    driver->Queue({B::kTitle, {{B::kName, std::string("x")}}, IDCANCEL});
    Press(32843);
    driver->Queue(
        {H::kTitle, {{H::kType, std::string("http://")}, {H::kUrl, std::string("h")}}, IDCANCEL});
    Press(32860);
    EXPECT_EQ(Body(), before);
}

TEST_F(LinkCommandsTest, TheSelectedWordBecomesALinkOfTheTypeAndAddress) {
    UseDocument(u"<p>see here now</p>");
    SelectText(u"here");
    std::string text;
    driver->Steps(H::kTitle, [&](ui::Dialog& d) {
        text = d.Text(H::kText);
        // No type is chosen at first, although the text field already holds the selected word.
        EXPECT_EQ(d.CurSel(H::kType), -1);
        EXPECT_EQ(Items(d, H::kType), (Names{"(other)", "file://", "ftp://", "gopher://", "http://",
                                             "https://", "mailto:", "news:", "telnet:", "wais:"}));
        d.SetField(H::kType, std::string("https://"));
        d.SetField(H::kUrl, std::string("example.org"));
        d.Press(IDOK);
    });
    Press(32860);
    EXPECT_EQ(text, "here");
    EXPECT_EQ(Body(), "<P>see <A HREF=\"https://example.org\">here</A> now</P>");
    TypeAtCaret("!");  // the caret at the end of the link text
    EXPECT_EQ(Body(), "<P>see <A HREF=\"https://example.org\">here!</A> now</P>");
    // One undo for the typed "!" and one for the link, which is thus a single step even though it
    // replaced the selected text.
    Undo();
    Undo();
    EXPECT_EQ(Body(), "<P>see here now</P>");
}

TEST_F(LinkCommandsTest, ALinkWithoutTextShowsItsAddress) {
    UseDocument(u"<p>see here now</p>");
    SelectText(u"here");
    driver->Steps(H::kTitle, [&](ui::Dialog& d) {
        d.SetField(H::kType, std::string("https://"));
        d.SetField(H::kUrl, std::string("example.org"));
        // Has to be emptied on purpose, because the dialog fills it with the selection. Type and
        // address joined then serve as the link text.
        d.SetField(H::kText, std::string(""));
        d.Press(IDOK);
    });
    Press(32860);
    EXPECT_EQ(Body(), "<P>see <A HREF=\"https://example.org\">https://example.org</A> now</P>");
}

TEST_F(LinkCommandsTest, TheAddressDependsOnTheType) {
    struct Case {
        const char* type;  // none chosen when null
        const char* url;
        const char* link;  // the body after OK
    } cases[] = {
        {nullptr, "example.org", "<P>a b</P>"},
        {"(other)", "x.htm", "<P>a <A HREF=\"x.htm\">b</A></P>"},
        {"mailto:", "me@host", "<P>a <A HREF=\"mailto:me@host\">b</A></P>"},
        {"http://", "", "<P>a <A HREF=\"http://\">b</A></P>"},
        {"(other)", "", "<P>a b</P>"},  // no address, no link
        {"(other)", "q?a=1&b=\"2\"", "<P>a <A HREF=\"q?a=1&amp;b=&quot;2&quot;\">b</A></P>"},
    };
    for (const Case& c : cases) {
        UseDocument(u"<p>a b</p>");
        SelectText(u"b");
        // The type is added only when the row has one, so a null leaves the list as the dialog
        // opened it.
        ui::ScriptedAnswer answer{H::kTitle, {{H::kUrl, std::string(c.url)}}, IDOK};
        if (c.type) answer.fields[H::kType] = std::string(c.type);
        driver->Queue(answer);
        Press(32860);
        EXPECT_EQ(Body(), c.link) << (c.type ? c.type : "no type") << " " << c.url;
    }
    EXPECT_TRUE(driver->Problems().empty());
}

TEST_F(LinkCommandsTest, BrowseGivesAFileAddressAndBookmarkAnAnchorAddress) {
    UseDocument(u"<p><a id=top name=top></a>a <a name=nameless></a>b</p>");
    SelectText(u"b");
    std::vector<std::string> urls;
    Names offered;
    // One answer for two presses of Browse: the second finds none left and counts as cancelled.
    driver->Queue({ui::kOpenDialogTitle, {{ui::kFileNameField, std::string("/tmp/page.htm")}}});
    driver->Steps(CBookmarksDlg::kTitle, [&](ui::Dialog& d) {
        offered = Items(d, CBookmarksDlg::kList);
        EXPECT_FALSE(d.Control(IDOK)->isEnabled());
        ASSERT_TRUE(d.SetField(CBookmarksDlg::kList, std::string("top")));
        EXPECT_TRUE(d.Control(IDOK)->isEnabled());
        d.Press(IDOK);
    });
    driver->Steps(H::kTitle, [&](ui::Dialog& d) {
        d.Press(H::kBrowse);
        urls.push_back(d.Text(H::kUrl) + " " + d.Text(H::kType));
        d.Press(H::kBookmark);
        urls.push_back(d.Text(H::kUrl) + " " + d.Text(H::kType));
        d.Press(H::kBrowse);  // cancelled this time: the field stays
        urls.push_back(d.Text(H::kUrl));
        d.Press(IDOK);
    });
    Press(32860);
    EXPECT_EQ(urls,
              (std::vector<std::string>{"file:///tmp/page.htm (other)", "#top (other)", "#top"}));
    // The anchor without an id is offered too, as an empty entry sorted to the front.
    EXPECT_EQ(offered, (Names{"", "top"}));
    EXPECT_EQ(Body(),
              "<P><A id=\"top\" name=\"top\"></A>a <A name=\"nameless\"></A><A "
              "HREF=\"#top\">b</A></P>");
}

TEST_F(LinkCommandsTest, ADoubleClickedBookmarkIsChosenAndClosesAsOk) {
    // Given as b, a but shown sorted, so row 1 is "b"; in the order given it would be "a".
    CBookmarksDlg dialog(Names{"b", "a"});
    driver->Steps(CBookmarksDlg::kTitle, [](ui::Dialog& d) {
        auto* list = qobject_cast<QListWidget*>(d.Control(CBookmarksDlg::kList));
        ASSERT_TRUE(list);
        // Emitting the signal doesn't move the current row, so the row is set first, as a real
        // double click would do.
        list->setCurrentRow(1);
        emit list->itemDoubleClicked(list->item(1));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.chosen(), "b");
}

TEST_F(LinkCommandsTest, WithoutATextRangeTheDialogsCloseAndNothingChanges) {
    UseDocument(u"<p>a<img id=pic src=x.gif>b</p>");
    const std::string before = Body();
    // A selected image is not a text selection, so there is no range to write into. The dialogs
    // still open, as the list of titles at the end shows.
    SelectElement("pic");
    driver->Queue({B::kTitle, {{B::kName, std::string("m")}}, IDOK});
    Press(32843);
    driver->Queue({H::kTitle, {{H::kType, std::string("(other)")}, {H::kUrl, std::string("u")}}});
    Press(32860);
    EXPECT_EQ(Body(), before);
    EXPECT_EQ(driver->Dialogs(), (Names{"Bookmark", "Hyperlink"}));
}

TEST_F(LinkCommandsTest, ScreenshotsOfTheThreeDialogs) {
    UseDocument(u"<p><a id=top name=top></a><a id=intro name=intro></a>some text</p>");
    SelectText(u"text");
    driver->TakePictures(true);
    driver->Queue({B::kTitle, {{B::kName, std::string("chapter")}}, IDCANCEL});
    Press(32843);
    driver->Steps(H::kTitle, [](ui::Dialog& d) {
        d.SetField(H::kType, std::string("http://"));
        d.SetField(H::kUrl, std::string("www.example.org"));
        d.Press(H::kBookmark);  // its picture as it opens
    });
    Press(32860);
    // The bookmark dialog, the link dialog and the bookmark list opened from it, which has no
    // answer queued.
    EXPECT_EQ(driver->saved.size(), 3u);
}

}  // namespace
