#include "proofing/SpellMarker.h"
#include "source/TidyReport.h"
#include "source/tests/SourceFixture.h"

namespace {

constexpr unsigned kViewAsHtml = 32857, kBrowseMode = 32869, kDoTidy = 32894;

const char* kCleanHead = "<!DOCTYPE html>\r\n<HTML>\r\n<HEAD>\r\n    <TITLE></TITLE>\r\n</HEAD>";

TEST_F(SourceTest, SourceWithTidyShowsAndKeepsTheCleanedDocument) {
    Open();
    Command(kViewAsHtml);
    EXPECT_EQ(Tabs()->CurSel(), 1);
    EXPECT_EQ(Shown(), "0110");
    EXPECT_FALSE(host::IsDesignMode());
    const std::string cleaned = SourceText();
    EXPECT_EQ(cleaned.substr(0, std::string(kCleanHead).size()), kCleanHead);
    EXPECT_NE(cleaned.find("<P>one</P>\r\n    <P>two</P>"), std::string::npos) << cleaned;
    EXPECT_FALSE(Editor()->IsModified());
    // The document itself is now the cleaned one; going back without an
    // edit leaves it so.
    const std::string inSource = Whole();
    EXPECT_NE(inSource.find("\n    <P>one</P>"), std::string::npos) << inSource;
    ClickTab(0);
    EXPECT_EQ(Tabs()->CurSel(), 0);
    EXPECT_EQ(Shown(), "1000");
    EXPECT_TRUE(host::IsDesignMode());
    EXPECT_EQ(Whole(), inSource);
}

TEST_F(SourceTest, MarkupTidyRejectsIsShownAsItWasAndTheDocumentStays) {
    Open(u"<p>one <bogus>two</bogus></p>");
    const std::string before = Whole();
    Command(kViewAsHtml);
    ASSERT_EQ(driver->Boxes().size(), 1u);
    EXPECT_EQ(driver->Boxes()[0].text,
              "Cannot display source because TIDY find error(s) within html code");
    EXPECT_EQ(driver->Boxes()[0].type, 0u);
    EXPECT_EQ(Whole(), before);
    EXPECT_EQ(SourceText(), "<HEAD></HEAD><BODY><P>one <BOGUS>two</BOGUS></P></BODY>");
    EXPECT_EQ(Shown(), "0110");
}

TEST_F(SourceTest, WithoutTidyTheSourceIsTheEnginesMarkupWithCrLf) {
    Open(u"<pre>a\nb</pre>");
    Settings().useTidy = 0;
    const std::string before = Whole();
    ClickTab(1);
    EXPECT_EQ(SourceText(), "<HEAD></HEAD><BODY><PRE>a\r\nb</PRE></BODY>");
    EXPECT_EQ(Whole(), before);
    EXPECT_TRUE(driver->Boxes().empty());
}

TEST_F(SourceTest, EditedSourceGoesBackIntoTheDocumentOnTheWayOut) {
    Open();
    Settings().useTidy = 0;
    Command(kViewAsHtml);
    Editor()->SetSourceText("<BODY><P>new</P></BODY>");
    QTest::keyClick(Editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(Editor(), "<P>typed</P>");
    EXPECT_TRUE(Editor()->IsModified());
    ClickTab(0);
    EXPECT_EQ(Body(), "<P>new</P><P>typed</P>");

    // Unedited, the text does not go back: the document keeps its own form.
    frame->UpdateCommandUI();  // the Design view sets View as HTML off
    Command(kViewAsHtml);
    Editor()->SetSourceText("<BODY><P>not taken</P></BODY>");
    ClickTab(2);
    EXPECT_EQ(Body(), "<P>new</P><P>typed</P>");
    EXPECT_EQ(Shown(), "1000");
    EXPECT_FALSE(host::IsDesignMode());
}

TEST_F(SourceTest, DoTidyListsTheReportBelowTheMarkupAsItWasWritten) {
    Open(u"<p>one <bogus>two</bogus></p>");
    Settings().grid = 1;
    const std::string written = Whole();
    Command(kDoTidy);
    EXPECT_EQ(Tabs()->CurSel(), 1);
    EXPECT_EQ(Settings().doTidyMode, 1);
    EXPECT_EQ(Settings().grid, 0);
    EXPECT_EQ(Shown(), "0111");
    EXPECT_EQ(SourceText(), written);
    const std::string report = view->MessageList()->toPlainText().toStdString();
    EXPECT_EQ(report, QString::fromStdString(ReportText(TidyRunner::Results().messages))
                          .replace("\r\n", "\n")
                          .toStdString());
    EXPECT_NE(report.find("\n\nline 1 column "), std::string::npos) << report;
    EXPECT_NE(report.find("Error: <bogus> is not recognized!"), std::string::npos) << report;
    EXPECT_TRUE(driver->Boxes().empty()) << "errors are simply listed";
    // The message list takes the lower third; the editor stands above it.
    const QRect r = frame->ViewContainer()->contentsRect();
    EXPECT_EQ(view->MessageList()->geometry().top(), r.top() + r.height() - r.height() / 3);
    EXPECT_EQ(Editor()->geometry().bottom() + 1, r.top() + r.height() - r.height() / 3);

    Command(kDoTidy);
    EXPECT_EQ(Tabs()->CurSel(), 0);
    EXPECT_EQ(Settings().doTidyMode, 0);
    EXPECT_EQ(Shown(), "1000");
}

TEST_F(SourceTest, DesignViewReappliesTheDesignAids) {
    Open();
    Settings().absoluteMode = 1;
    Settings().showZeroBorders = 0;
    Settings().grid = 1;
    host::ApplyGrid(true);
    ASSERT_TRUE(host::CurrentGrid());
    ClickTab(2);
    ClickTab(0);
    // The grid is off after any visit to another view.
    EXPECT_EQ(Settings().grid, 0);
    EXPECT_FALSE(host::CurrentGrid());
    // 2D positioning on, zero borders off, the glyphs as Show tags says.
    DWORD status = 0;
    host::QueryCommand(html::IDM_2D_POSITION, &status);
    EXPECT_TRUE(status & OLECMDF_LATCHED);
    host::QueryCommand(html::IDM_SHOWZEROBORDERATDESIGNTIME, &status);
    EXPECT_FALSE(status & OLECMDF_LATCHED);
    EXPECT_EQ(Aids().glyphs().entries().size(), 17u);
    // While spell marking is on, the glyphs stay away.
    Settings().spellMarking = 1;
    ClickTab(1);
    ClickTab(0);
    EXPECT_TRUE(Aids().glyphs().empty());
}

TEST_F(SourceTest, QuickViewBeforeAnySourceViewKeepsTheDocument) {
    Open();
    const std::string before = Whole();
    EXPECT_FALSE(Editor()->IsModified());
    ClickTab(2);
    EXPECT_EQ(Whole(), before);
    ClickTab(0);
    EXPECT_EQ(Whole(), before);
}

TEST_F(SourceTest, SpellMarksAreStrippedBeforeSourceAndQuickView) {
    const std::u16string mark =
        u"<span id=" + std::u16string(proofing::SpellMarkId) + u">wrod</span>";
    Open(u"<p>a " + mark + u" b</p>");
    Settings().useTidy = 0;
    ClickTab(1);
    EXPECT_EQ(SourceText(), "<HEAD></HEAD><BODY><P>a wrod b</P></BODY>");
    ClickTab(0);
    host::WriteMarkup(Bstr(u"<p>" + mark + u"</p>").get(), true);
    ClickTab(2);
    EXPECT_EQ(Body(), "<P>wrod</P>");
}

TEST_F(SourceTest, CommandsSwitchTabsAndFollowTheirRules) {
    Open();
    auto states = [this] {
        return std::vector<CommandState>{StateOf(kViewAsHtml), StateOf(kBrowseMode),
                                         StateOf(kDoTidy)};
    };
    Settings().viewAsHtml = 1;  // forced off in the Design view
    EXPECT_EQ(states(), (std::vector<CommandState>{{true, false}, {true, false}, {true, false}}));
    EXPECT_EQ(Settings().viewAsHtml, 0);

    Command(kViewAsHtml);
    EXPECT_EQ(Settings().viewAsHtml, 1);
    EXPECT_EQ(states(), (std::vector<CommandState>{{false, false}, {true, false}, {true, false}}));
    // Browse mode from Source, and back to Source, since View as HTML is on.
    Command(kBrowseMode);
    EXPECT_EQ(Tabs()->CurSel(), 2);
    EXPECT_EQ(states(), (std::vector<CommandState>{{false, false}, {true, true}, {false, false}}));
    Command(kBrowseMode);
    EXPECT_EQ(Tabs()->CurSel(), 1);
    EXPECT_EQ(Shown(), "0110");

    // While a page loads nothing switches, neither by command nor by tab.
    Settings().busy = 1;
    EXPECT_EQ(states(),
              (std::vector<CommandState>{{false, false}, {false, false}, {false, false}}));
    Command(kBrowseMode);
    ClickTab(0);
    EXPECT_EQ(Tabs()->CurSel(), 1);
    EXPECT_EQ(Shown(), "0110");
    for (QWidget* over : {static_cast<QWidget*>(Tabs()), Editor()->viewport()}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(20, 5), over->mapToGlobal(QPointF(20, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(over, &move);
        EXPECT_TRUE(ui::IsWaitCursorShown()) << over->objectName().toStdString();
        Settings().busy = 0;
        SendMessage(frame->Hwnd(), WM_TIMER, 0, 0);
        EXPECT_FALSE(ui::IsWaitCursorShown());
        Settings().busy = 1;
    }
    Settings().busy = 0;
}

TEST_F(SourceTest, NothingHappensWithoutADocument) {
    Open();
    host::ClearEngine();
    Command(kViewAsHtml);
    Command(kDoTidy);
    ClickTab(1);
    EXPECT_EQ(Tabs()->CurSel(), 1) << "the tab moves; no view is entered";
    EXPECT_EQ(Shown(), "1000");
    EXPECT_EQ(Tabs()->TidyDocument(), "");
}

TEST_F(SourceTest, ConfirmedOptionsCleanTheSourceAgainOnTheNextTick) {
    Open();
    Command(kViewAsHtml);
    ASSERT_NE(SourceText().find("<P>one</P>"), std::string::npos);
    // The command is for the Design view; the window is shown from there.
    view->ShowConfiguration();
    driver->Queue({TidyConfigWindow::kTitle, {{228, std::string("&XML")}, {255, true}}});
    EXPECT_TRUE(view->ConfigWindow()->ConfigurationConfirmed());
    EXPECT_TRUE(view->ConfigWindow()->isHidden());
    SendMessage(frame->Hwnd(), WM_TIMER, 0, 0);
    EXPECT_FALSE(view->ConfigWindow()->ConfigurationConfirmed());
    EXPECT_NE(SourceText().find("<p>one</p>"), std::string::npos) << SourceText();

    // Confirmed while elsewhere: the flag waits for the Source view.
    ClickTab(0);
    Command(32781);
    driver->Queue({TidyConfigWindow::kTitle, {}, IDOK});
    SendMessage(frame->Hwnd(), WM_TIMER, 0, 0);
    EXPECT_TRUE(view->ConfigWindow()->ConfigurationConfirmed());
    ClickTab(1);
    SendMessage(frame->Hwnd(), WM_TIMER, 0, 0);
    EXPECT_FALSE(view->ConfigWindow()->ConfigurationConfirmed());
}

TEST_F(SourceTest, ADoubleClickOnAFindingSelectsItsCharacter) {
    Open(u"<p>one</p><p>two <bogus>x</bogus></p>");
    Command(kDoTidy);
    TidyMessageList* list = view->MessageList();
    const QString report = list->toPlainText();
    const int row = static_cast<int>(report.left(report.indexOf("Error: <bogus>")).count('\n'));
    const std::string finding = report.split('\n')[row].toStdString();
    const ReportPosition at = ParseReportPosition(finding);
    ASSERT_GT(at.line, 0) << finding;
    QTextCursor line(list->document()->findBlockByNumber(row));
    list->setTextCursor(line);
    list->ensureCursorVisible();
    const QPoint point = list->cursorRect(line).center() + QPoint(4, 0);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(list->textCursor().selectedText().toStdString(), finding);
    const QString source = QString::fromStdString(SourceText());
    const int start = Editor()->LineIndex(at.line - 1) + at.column - 1;
    EXPECT_EQ(Editor()->textCursor().selectedText(), source.mid(start, 1));
    EXPECT_EQ(Editor()->textCursor().selectedText(), "<");

    // A summary line names no position: nothing is selected.
    Editor()->SetSel(0, 0);
    SendMessage(frame->Hwnd(), WM_CURAT_GOTOLINE, static_cast<WPARAM>(-1), static_cast<LPARAM>(-1));
    EXPECT_TRUE(Editor()->textCursor().selectedText().isEmpty());
}

}  // namespace

namespace {

// Pictures of the Source view, the Do TIDY view and every page of the
// configuration window, for looking at.
TEST_F(SourceTest, Screenshots) {
    std::u16string page = u"<h1>Title</h1>";
    for (int i = 1; i <= 30; ++i)
        page += u"<p>Paragraph " + std::u16string(1, u'0' + i % 10) + u" <b>bold</b></p>";
    page += u"<p>an <img src=x.gif> without alt</p>";
    Open(page);
    const QString shots = QString(CURAT_SHOTS_DIR);
    QDir().mkpath(shots);
    Command(kViewAsHtml);
    Editor()->verticalScrollBar()->setValue(5);
    EXPECT_TRUE(frame->grab().save(shots + "source-view.png"));
    ClickTab(0);
    Command(kDoTidy);
    EXPECT_TRUE(frame->grab().save(shots + "source-do-tidy.png"));
    TidyConfigWindow* window = view->ConfigWindow();
    window->ShowModeless();
    const char* names[] = {"markup", "cleanup", "xml", "encoding", "layout"};
    for (int i = 0; i < TidyConfigWindow::kPages; ++i) {
        window->Tabs()->setCurrentIndex(i);
        EXPECT_TRUE(window->grab().save(shots + "tidy-config-" + names[i] + ".png"));
    }
    window->Press(IDCANCEL);
}

}  // namespace
