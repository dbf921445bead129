// Insert HTML and Insert Script: markup in with the selection, the dialog
// answered, markup out.
#include <gtest/gtest.h>

#include "editing/CInsertHtmlDlg.h"
#include "editing/CInsertScriptDlg.h"
#include "editing/SnippetCommands.h"
#include "editing/tests/EditingFixture.h"

namespace {

using S = CInsertScriptDlg;

// Exercises two commands, 32883 for the HTML dialog and 32885 for the script dialog, once SetUp
// has mapped the snippet commands onto the frame. A typical test loads a document, sets the caret
// or selection, hands the driver its answer and only then calls Press, since the dialog is
// answered while the command runs. Results are read back as serialized markup through Body or
// Whole. The head insertion is also tested directly on strings, with no dialog.
class SnippetCommandsTest : public EditingTest {
  protected:
    void SetUp() override {
        EditingTest::SetUp();
        editing::MapSnippetCommands(*frame);
    }
};

TEST_F(SnippetCommandsTest, TheSampleMarkupGoesInAsMarkupAtTheCaret) {
    UseDocument(u"<p>ab</p>");
    CaretAfter(u"a");
    // The empty field map leaves the dialog's initial text alone, so OK inserts the sample itself.
    driver->Queue({CInsertHtmlDlg::kTitle, {}, IDOK});
    Press(32883);
    EXPECT_EQ(Body(), "<P>a<B> Here's some <I>HTML</I> text</B>b</P>");
}

TEST_F(SnippetCommandsTest, TypedMarkupReplacesTheSelectionAndCancelChangesNothing) {
    UseDocument(u"<p>one two</p>");
    SelectText(u"two");
    // The typed "x" must not reach the document. The selection is not made again afterwards, so
    // the second press also relies on Cancel having kept "two" selected.
    driver->Queue(
        {CInsertHtmlDlg::kTitle, {{CInsertHtmlDlg::kMarkup, std::string("x")}}, IDCANCEL});
    Press(32883);
    EXPECT_EQ(Body(), "<P>one two</P>");
    driver->Queue(
        {CInsertHtmlDlg::kTitle, {{CInsertHtmlDlg::kMarkup, std::string("<U>2</U>\n<EM>b</EM>")}}});
    Press(32883);
    EXPECT_EQ(Body(), "<P>one <U>2</U>\n<EM>b</EM></P>");
    // The sample again the next time, not the last text.
    std::string shown;
    driver->Steps(CInsertHtmlDlg::kTitle,
                  [&](ui::Dialog& d) { shown = d.Text(CInsertHtmlDlg::kMarkup); });
    Press(32883);
    EXPECT_EQ(shown, CInsertHtmlDlg::kSample);
}

TEST_F(SnippetCommandsTest, AScriptForTheBodyEndsTheElementHoldingTheCaret) {
    struct Case {
        bool vb;
        const char* cell;
    } cases[] = {
        {false,
         "<TD>a b&nbsp;<SCRIPT Language=\"JScript\">\n<!-- \nrun();\n//  -->\n</SCRIPT></TD>"},
        {true,
         "<TD>a b&nbsp;<SCRIPT Language=\"VBScript\">\n<!-- \nrun();\n'  -->\n</SCRIPT></TD>"},
    };
    // The caret stands after "a", yet the script is expected after "b", at the end of that cell
    // and before the next one. The two languages also differ in how the wrapper's last line is
    // commented out: // for JScript, an apostrophe for VBScript.
    for (const Case& c : cases) {
        UseDocument(u"<table><tr><td>a b</td><td>c</td></tr></table><p>after</p>");
        CaretAfter(u"a");
        ui::ScriptedAnswer answer{S::kTitle, {{S::kScript, std::string("run();")}}, IDOK};
        if (c.vb) answer.fields[S::kVBScript] = true;
        driver->Queue(answer);
        Press(32885);
        EXPECT_EQ(Body(), std::string("<TABLE><TBODY><TR>") + c.cell +
                              "<TD>c</TD></TR></TBODY></TABLE><P>after</P>");
    }
}

TEST_F(SnippetCommandsTest, AScriptForTheHeadStartsItUnwrappedInOneUndoStep) {
    UseDocument(u"<html><head><title>T</title></head><body><p>x</p></body></html>");
    // Taken before the command so that a single Undo can be compared with the whole document, head
    // included.
    const std::string before = Whole();
    driver->Queue(
        {S::kTitle,
         {{S::kScript, std::string("MsgBox 1")}, {S::kVBScript, true}, {S::kToBody, false}},
         IDOK});
    Press(32885);
    EXPECT_EQ(Whole(),
              "<HEAD><SCRIPT Language=\"VBScript\">MsgBox 1</SCRIPT><TITLE>T</TITLE></HEAD>"
              "<BODY><P>x</P></BODY>");
    Undo();
    EXPECT_EQ(Whole(), before);
}

TEST_F(SnippetCommandsTest, TheHeadIsFoundExactlyAsWritten) {
    using editing::ScriptLanguage;
    // Only the literal <HEAD> is matched: lower case or an added attribute yields nullopt instead
    // of changed markup.
    EXPECT_EQ(editing::WithHeadScript("<HEAD></HEAD>", ScriptLanguage::JScript, "f()"),
              "<HEAD><script Language=JScript>f()</script></HEAD>");
    EXPECT_EQ(editing::WithHeadScript("<head></head>", ScriptLanguage::JScript, "f()"),
              std::nullopt);
    EXPECT_EQ(editing::WithHeadScript("<HEAD id=\"h\"></HEAD>", ScriptLanguage::JScript, "f()"),
              std::nullopt);
}

TEST_F(SnippetCommandsTest, TheInsertToBodyChoiceIsRememberedButNotOnCancel) {
    UseDocument(u"<p>x</p>");
    std::vector<std::string> seen;
    // Records what the dialog shows on opening, before any field is set, so each entry in seen
    // reveals what the previous round left behind.
    auto look = [&](int button, std::map<int, ui::FieldValue> fields) {
        driver->Steps(S::kTitle, [&, button, fields](ui::Dialog& d) {
            seen.push_back(std::string(d.IsChecked(S::kToBody) ? "body" : "head") + " " +
                           (d.IsChecked(S::kJavaScript) ? "js" : "vb") + " " + d.Text(S::kScript));
            for (const auto& [id, value] : fields) d.SetField(id, value);
            d.Press(button);
        });
        Press(32885);
    };
    // The first round accepts head and VBScript; the second opens as "head js", so the destination
    // is kept but the language is not. Its switch back to body is cancelled, and the third round
    // still opens on head.
    look(IDOK, {{S::kToBody, false}, {S::kVBScript, true}});
    look(IDCANCEL, {{S::kToBody, true}});
    look(IDCANCEL, {});
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "body js Insert your script here:", "head js Insert your script here:",
                        "head js Insert your script here:"}));
    EXPECT_EQ(frame->Settings().scriptIntoBody, 0);
}

TEST_F(SnippetCommandsTest, ScreenshotsOfBothDialogs) {
    UseDocument(u"<p>x</p>");
    driver->TakePictures(true);
    driver->Queue({CInsertHtmlDlg::kTitle, {}, IDCANCEL});
    Press(32883);
    driver->Queue({S::kTitle, {}, IDCANCEL});
    Press(32885);
    EXPECT_EQ(driver->saved.size(), 2u);
}

}  // namespace
