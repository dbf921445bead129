/*
 * Checks the engine operations against a real blank document, without the editor control. The
 * fixture fills the process-wide engine references before each test and clears them afterwards;
 * the operations take no document argument and find their target through those references. The
 * tests write markup or move the caret through the operations, then read the result back from the
 * document or through Undo.
 */
#include <gtest/gtest.h>

#include "frame/CNSDIMenuFrameWnd.h"
#include "host/EngineOperations.h"
#include "host/UndoUnit.h"
#include "host/tests/StandInBrowser.h"
#include "platform/com/Variant.h"
#include "platform/html/com/DocumentObject.h"
#include "platform/html/commands/CommandIds.h"
#include "platform/registry/tests/TempRegistry.h"

namespace {

// All three references on one blank document (its own command target
// stands in for the browser's, which delegates to it), shown by a stand-in
// browser.
struct EngineOperations : ::testing::Test {
    ComPtr<IHTMLDocument2> doc = html::DocumentObject::Wrap(html::Document::CreateBlank().get());
    // Cleared first, so that nothing left in the shared references by other tests can make the
    // engine look ready.
    void SetUp() override {
        host::ClearEngine();
        host::Engine().document = doc;
        host::Engine().browser = host::testing::StandInBrowser(doc);
        ASSERT_EQ(doc->QueryInterface(IID_PPV_ARGS(host::Engine().commandTarget.put())), S_OK);
    }
    void TearDown() override { host::ClearEngine(); }

    // Reads the body's content only, as the engine writes it out, so expected strings must follow
    // the engine's form: upper-case tags and quoted attributes.
    std::string Body() {
        Bstr markup;
        EXPECT_EQ(host::ReadMarkup(true, markup.put()), S_OK);
        return markup.Utf8();
    }
    void SetBody(const char* markup) {
        ASSERT_EQ(host::WriteMarkup(Bstr(markup).get(), true), S_OK);
    }
    // Sent with a null group, which makes the id one of the standard OLE commands, not one of the
    // engine's own.
    HRESULT Undo() {
        return host::Engine().commandTarget->Exec(nullptr, OLECMDID_UNDO, 0, nullptr, nullptr);
    }
    ComPtr<IHTMLElement> ById(const char* id) {
        ComPtr<IHTMLElement> e;
        EXPECT_EQ(doc->getElementById(Bstr(id).get(), e.put()), S_OK);
        return e;
    }
};

}  // namespace

TEST_F(EngineOperations, NothingWithoutAllThreeReferences) {
    // Taking away one reference is enough to make every operation below refuse.
    host::Engine().browser = nullptr;  // the command target and document are there
    EXPECT_FALSE(host::EngineReady());
    // A non-null filler, never dereferenced, to prove that the output is set to null even when the
    // call fails.
    BSTR markup = reinterpret_cast<BSTR>(1);
    EXPECT_EQ(host::ReadMarkup(true, &markup), E_FAIL);
    EXPECT_EQ(markup, nullptr);
    // A null output pointer is reported ahead of the missing engine, hence E_INVALIDARG and not
    // E_FAIL.
    EXPECT_EQ(host::ReadMarkup(true, nullptr), E_INVALIDARG);
    EXPECT_EQ(host::WriteMarkup(nullptr, true), E_FAIL);
    EXPECT_EQ(host::SetDesignMode(true), E_FAIL);
    EXPECT_FALSE(host::IsDesignMode());
    ComPtr<IHTMLTxtRange> range;
    EXPECT_EQ(host::GetSelectionRange(&range), E_FAIL);
    EXPECT_EQ(host::GetSelectionRange(nullptr), E_INVALIDARG);
    EXPECT_EQ(host::ExecCommand(html::IDM_BOLD), E_FAIL);
    // Starts at a value other than 0, so the 0 below must have been written by the failing call.
    DWORD status = 7;
    EXPECT_EQ(host::QueryCommand(html::IDM_BOLD, &status), E_FAIL);
    EXPECT_EQ(status, 0u);
    ComPtr<IHTMLElement> element;
    EXPECT_EQ(host::ElementAtCaret(&element), E_FAIL);
    EXPECT_EQ(host::PlaceCaretInElement(nullptr), E_FAIL);
}

TEST_F(EngineOperations, DesignModeIsAppliedAndRecordedInTheFrame) {
    // Declared before the frame so that it is destroyed after it, even when an assertion ends the
    // test early.
    TempRegistry registry;  // the frame keeps its settings there
    auto frame = CNSDIMenuFrameWnd::Create(nullptr, nullptr, {});
    ASSERT_TRUE(frame);
    EXPECT_EQ(host::SetDesignMode(false), S_OK);
    EXPECT_FALSE(host::IsDesignMode());
    EXPECT_EQ(frame->Settings().designMode, 0);
    EXPECT_EQ(host::SetDesignMode(true), S_OK);
    EXPECT_TRUE(host::IsDesignMode());
    EXPECT_EQ(frame->Settings().designMode, 1);
    // Destroys the frame; the mode must still change afterwards, with nowhere to record it.
    frame = nullptr;
    EXPECT_EQ(host::SetDesignMode(false), S_OK);  // without a frame only the document changes
    EXPECT_FALSE(host::IsDesignMode());
}

TEST_F(EngineOperations, WritesAreOneUndoStepEach) {
    // Gives the undo a known state to return to, other than the blank document.
    SetBody("<P>one</P>");
    const Bstr whole("<HEAD><TITLE>t</TITLE></HEAD><BODY><P>two</P><P>three</P></BODY>");
    ASSERT_EQ(host::WriteMarkup(whole.get(), false), S_OK);
    EXPECT_EQ(Body(), "<P>two</P><P>three</P>");
    Bstr title;
    doc->get_title(title.put());
    EXPECT_EQ(title.Utf8(), "t");
    ASSERT_EQ(Undo(), S_OK);  // select all, delete and write go back together
    EXPECT_EQ(Body(), "<P>one</P>");

    {
        // Each SetBody is a step of its own when alone. Inside the open unit the two merge, so a
        // single undo passes over "a" and lands on "one". The braces matter: the unit has to close
        // before Undo runs.
        host::UndoUnit unit;
        EXPECT_TRUE(unit.open());
        SetBody("<P>a</P>");
        SetBody("<P>b</P>");
    }
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Body(), "<P>one</P>");
}

TEST_F(EngineOperations, CommandsRunInTheEnginesGroup) {
    SetBody("<P>word</P><P>more</P>");
    ASSERT_EQ(host::SetDesignMode(true), S_OK);  // the engine edits only in design mode
    // Delete needs a selection to work on, so this comes before its status is asked for.
    ASSERT_EQ(host::ExecCommand(html::IDM_SELECTALL), S_OK);
    DWORD status = 0;
    ASSERT_EQ(host::QueryCommand(html::IDM_DELETE, &status), S_OK);
    EXPECT_EQ(status & (OLECMDF_SUPPORTED | OLECMDF_ENABLED), OLECMDF_SUPPORTED | OLECMDF_ENABLED);
    ASSERT_EQ(host::ExecCommand(html::IDM_DELETE), S_OK);
    EXPECT_EQ(Body().find("word"), std::string::npos) << Body();
    EXPECT_EQ(host::QueryCommand(html::IDM_DELETE, nullptr), E_INVALIDARG);
    // An unknown id is no error when queried, it just has no status bits; executing it is what
    // fails.
    EXPECT_EQ(host::QueryCommand(99999, &status), S_OK);
    EXPECT_EQ(status, 0u);  // not a command of the engine's
    EXPECT_EQ(host::ExecCommand(99999), OLECMDERR_E_NOTSUPPORTED);
}

TEST_F(EngineOperations, TheCaretGoesIntoAnElementAndIsFoundThere) {
    SetBody("<P id=a>one</P><TABLE><TR><TD id=c>cell</TD></TR></TABLE>");
    // The table cell goes first and the earlier paragraph second, so the caret has to move both
    // into a nested element and back out.
    for (const char* id : {"c", "a"}) {
        ASSERT_EQ(host::PlaceCaretInElement(ById(id).get()), S_OK) << id;
        ComPtr<IHTMLElement> at;
        ASSERT_EQ(host::ElementAtCaret(&at), S_OK) << id;
        Bstr got;
        at->get_id(got.put());
        EXPECT_EQ(got.Utf8(), id);
    }
    // Typing goes in where the caret was put.
    ASSERT_EQ(host::PlaceCaretInElement(ById("c").get()), S_OK);
    ComPtr<IHTMLTxtRange> range;
    ASSERT_EQ(host::GetSelectionRange(&range), S_OK);
    // The selection is an empty range at the caret, so the paste inserts and replaces nothing.
    // "new " lands ahead of "cell", which shows that the caret stood at the start of the cell's
    // text.
    ASSERT_EQ(range->pasteHTML(Bstr("new ").get()), S_OK);
    EXPECT_NE(Body().find("<TD id=\"c\">new cell</TD>"), std::string::npos) << Body();
}
