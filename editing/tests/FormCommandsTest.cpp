// The form tools: markup in with the selection, command, markup out.
#include <gtest/gtest.h>

#include "editing/FormCommands.h"
#include "editing/tests/EditingFixture.h"

namespace {

class FormCommandsTest : public EditingTest {
  protected:
    void SetUp() override {
        EditingTest::SetUp();
        // The commands are mapped on the frame, which exists only once the base SetUp has run.
        editing::MapFormCommands(*frame);
    }
};

TEST_F(FormCommandsTest, ASelectedLabelAndTheNewTextBoxShareANewFormInOneUndoStep) {
    UseDocument(u"<p>Name: here</p>");
    const std::string before = Body();
    SelectText(u"Name:");
    Press(32826);
    EXPECT_EQ(Body(), "<P><FORM>Name:<INPUT type=\"text\"></FORM> here</P>");
    // The caret after the input: what is typed next follows it in the form.
    ComPtr<IHTMLTxtRange> range;
    // Pasting at the selection shows where the caret was left: the mark lands behind the input but
    // still inside the form.
    ASSERT_EQ(host::GetSelectionRange(&range), S_OK);
    ASSERT_EQ(range->pasteHTML(Bstr("!").get()), S_OK);
    EXPECT_EQ(Body(), "<P><FORM>Name:<INPUT type=\"text\">!</FORM> here</P>");
    // The first undo takes back the pasted mark, the second the form and the input together. If
    // they were separate steps, the markup would not be back to its start here.
    Undo();
    Undo();
    EXPECT_EQ(Body(), before);
}

TEST_F(FormCommandsTest, EveryControlArrivesInAFormOfItsOwnAtTheCaret) {
    const std::pair<unsigned, const char*> cases[] = {
        {32816, "<INPUT type=\"button\" value=\"Button\">"},
        {32817, "<INPUT type=\"checkbox\">"},
        {32818, "<SELECT></SELECT>"},
        {32819, "<SELECT size=\"2\"></SELECT>"},
        {32820, "<INPUT type=\"hidden\">"},
        {32821, "<INPUT type=\"radio\">"},
        {32822, "<INPUT type=\"password\">"},
        {32823, "<INPUT type=\"reset\" value=\"Reset\">"},
        {32824, "<INPUT type=\"submit\" value=\"Submit\">"},
        {32825, "<TEXTAREA></TEXTAREA>"},
        {32826, "<INPUT type=\"text\">"},
    };
    for (auto [id, control] : cases) {
        // A new document for each control keeps earlier ones out of the comparison. The caret
        // between the two letters makes the form split the text.
        UseDocument(u"<p>ab</p>");
        CaretAfter(u"a");
        Press(id);
        EXPECT_EQ(Body(), std::string("<P>a<FORM>") + control + "</FORM>b</P>") << id;
    }
}

TEST_F(FormCommandsTest, WithAnImageSelectedTheControlGoesInWithoutAForm) {
    UseDocument(u"<p>a<img id=pic src=x.gif>b</p>");
    // This makes a control selection, not a text range, so there is no text for a form to enclose.
    SelectElement("pic");
    Press(32817);
    EXPECT_EQ(Body().find("<FORM>"), std::string::npos) << Body();
    EXPECT_NE(Body().find("<INPUT type=\"checkbox\">"), std::string::npos) << Body();
}

TEST_F(FormCommandsTest, NothingBeforeTheEngineIsReady) {
    UseDocument(u"<p>ab</p>");
    // The fixture keeps its own document, so the markup can still be read after the engine is
    // cleared.
    host::ClearEngine();
    Press(32826);
    EXPECT_EQ(Body(), "<P>ab</P>");
}

}  // namespace
