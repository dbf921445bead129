// The controls, line, image and link put in at the selection; copy, cut
// and paste through the clipboard service.
#include "platform/html/commands/ClipboardCommands.h"
#include "platform/html/services/ClipboardService.h"
#include "platform/html/services/InProcessClipboard.h"
#include "platform/html/services/PromptService.h"
#include "platform/html/tests/commands/CommandGolden.h"

using namespace html;
using namespace commandtest;

// The argument means something different for each command: an id for the text box, the source for
// an image, the address for a link. A link put in at a bare caret has no text to wrap, so the
// address doubles as its text. A new address for the middle of a link splits it in three, and the
// outer parts keep the old one.
TEST(InsertCommands, ControlsAtTheCaret) {
    RunGolden({
        {"button",
         "<p>a[b</p>",
         IDM_INSINPUTBUTTON,
         {},
         "<P>a<INPUT type=\"button\" value=\"Button\">b</P>"},
        {"reset",
         "<p>[</p>",
         IDM_INSINPUTRESET,
         {},
         "<P><INPUT type=\"reset\" value=\"Reset\"></P>"},
        {"submit",
         "<p>[</p>",
         IDM_INSINPUTSUBMIT,
         {},
         "<P><INPUT type=\"submit\" value=\"Submit\"></P>"},
        {"text box with an id", "<p>Name:[</p>", IDM_TEXTBOX, std::u16string(u"name"),
         "<P>Name:<INPUT type=\"text\" id=\"name\"></P>"},
        {"text area", "<p>[</p>", IDM_TEXTAREA, {}, "<P><TEXTAREA></TEXTAREA></P>"},
        {"check box", "<p>[</p>", IDM_CHECKBOX, {}, "<P><INPUT type=\"checkbox\"></P>"},
        {"radio button", "<p>[</p>", IDM_RADIOBUTTON, {}, "<P><INPUT type=\"radio\"></P>"},
        {"drop-down", "<p>[</p>", IDM_DROPDOWNBOX, {}, "<P><SELECT></SELECT></P>"},
        {"list box", "<p>[</p>", IDM_LISTBOX, {}, "<P><SELECT size=\"2\"></SELECT></P>"},
        {"hidden", "<p>[</p>", IDM_INSINPUTHIDDEN, {}, "<P><INPUT type=\"hidden\"></P>"},
        {"password over the selection",
         "<p>a[bc]d</p>",
         IDM_INSINPUTPASSWORD,
         {},
         "<P>a<INPUT type=\"password\">d</P>"},
        {"a line splits the paragraph",
         "<p>ab[cd</p>",
         IDM_HORIZONTALLINE,
         {},
         "<P>ab</P><HR><P>cd</P>"},
        {"an image by address", "<p>a[b</p>", IDM_IMAGE, std::u16string(u"pic \"1\".png"),
         "<P>a<IMG src=\"pic &quot;1&quot;.png\">b</P>"},
        {"a link over the selection", "<p>see [this] page</p>", IDM_HYPERLINK,
         std::u16string(u"http://x/"), "<P>see <A href=\"http://x/\">this</A> page</P>", "this"},
        {"a link at the caret", "<p>go [</p>", IDM_HYPERLINK, std::u16string(u"a.htm"),
         "<P>go <A href=\"a.htm\">a.htm</A></P>"},
        {"a new address for part of a link", "<p><a href=old>o[l]d</a></p>", IDM_HYPERLINK,
         std::u16string(u"new"),
         "<P><A href=\"old\">o</A><A href=\"new\">l</A><A href=\"old\">d</A></P>"},
    });
}

TEST(InsertCommands, ControlsLeaveTheCaretAfterThem) {
    CommandDoc d("<p>ab[</p>");
    ASSERT_EQ(d.Exec(IDM_TEXTBOX), CommandError::None);
    ASSERT_EQ(d.Exec(IDM_CHECKBOX), CommandError::None);
    // Nothing moves the caret between the two calls, so the check box lands after the text box
    // only if the first command left the caret behind its control.
    EXPECT_EQ(d.Body(), "<P>ab<INPUT type=\"text\"><INPUT type=\"checkbox\"></P>");
    // A rule leaves it at the start of the paragraph the rule split off,
    // not between the two where typing would stand outside both.
    CommandDoc rule("<p>ab[cd</p>");
    ASSERT_EQ(rule.Exec(IDM_HORIZONTALLINE), CommandError::None);
    // Writing through the selection's range shows where the caret really is: the X must come out
    // in front of "cd" in the second paragraph.
    auto typed = SelectionTextRange(rule.ctx);
    ASSERT_TRUE(typed);
    typed->put_text(u"X");
    EXPECT_EQ(rule.Body(), "<P>ab</P><HR><P>Xcd</P>");
}

namespace {

// Answers the image dialog without a user. It stores what the command passed in, hands back a
// prepared choice, and reports ok or cancelled as the test sets it; the other dialogs always
// report a cancel.
class ScriptedImages final : public PromptService {
  public:
    ImageChoice seen, answer;
    bool ok = true;
    MessageAnswer Message(std::u16string_view, std::u16string_view, MessageButtons,
                          MessageIcon) override {
        return MessageAnswer::Cancel;
    }
    bool ImageDialog(ImageChoice* choice) override {
        seen = *choice;
        // On a cancel the caller's choice is left as it came, so a command that ignored the return
        // value would work with the old values.
        if (ok) *choice = answer;
        return ok;
    }
    bool FontDialog(FontChoice*) override { return false; }
    bool FileDialog(FileChoice*) override { return false; }
};

}  // namespace

TEST(InsertCommands, TheImageDialogMakesOrChangesAnImage) {
    ScriptedImages prompts;
    // The prompts object is declared first, so it is destroyed after the guard that refers to it.
    ScopedService<PromptService> installed(&prompts);
    CommandArgs ask;
    // The request to ask goes in the arguments, so these calls use CommandTarget::Exec directly
    // instead of the helper on the document.
    ask.prompt = true;
    prompts.answer.src = u"a.png";
    prompts.answer.alt = u"An \"a\"";
    // A border of 0 is a real value and is written as border="0"; a border left unset writes no
    // attribute, as the second answer shows.
    prompts.answer.border = 0;
    CommandDoc d("<p>x[</p>");
    ASSERT_EQ(CommandTarget::Exec(*d.ctx, CommandGroup::Engine, IDM_IMAGE, ask, nullptr),
              CommandError::None);
    EXPECT_EQ(d.Body(), "<P>x<IMG src=\"a.png\" alt=\"An &quot;a&quot;\" border=\"0\"></P>");

    // The selected image is what the dialog starts from and changes.
    Element* img = d.doc->body()->firstChild()->lastChild()
                       ? static_cast<Element*>(d.doc->body()->firstChild()->lastChild())
                       : nullptr;
    ASSERT_TRUE(d.ctx->selection().SelectControls({img}));
    // Both are cleared so that what is seen next can come only from the second dialog. The new
    // answer sets just a source and an alignment, and the old alt and border must then disappear
    // from the image.
    prompts.answer = prompts.seen = {};
    prompts.answer.src = u"b.png";
    prompts.answer.align = u"left";
    ASSERT_EQ(CommandTarget::Exec(*d.ctx, CommandGroup::Engine, IDM_IMAGE, ask, nullptr),
              CommandError::None);
    EXPECT_EQ(prompts.seen.src, u"a.png");
    EXPECT_EQ(prompts.seen.border, 0);
    EXPECT_EQ(d.Body(), "<P>x<IMG src=\"b.png\" align=\"left\"></P>");

    prompts.ok = false;
    EXPECT_EQ(CommandTarget::Exec(*d.ctx, CommandGroup::Engine, IDM_IMAGE, ask, nullptr),
              CommandError::Cancelled);
    EXPECT_EQ(d.Exec(IDM_IMAGE), CommandError::BadArgument);  // nothing to insert, no asking
    EXPECT_EQ(d.Exec(IDM_HYPERLINK, int32_t{1}), CommandError::WrongType);
    EXPECT_EQ(d.Exec(IDM_HYPERLINK, std::u16string()), CommandError::BadArgument);
    // The cancel and the three refused calls before this must have left the markup as it was.
    EXPECT_EQ(d.Body(), "<P>x<IMG src=\"b.png\" align=\"left\"></P>");
}

TEST(ClipboardCommands, CopyCutAndPasteThroughTheService) {
    InProcessClipboard clipboard;
    ScopedService<ClipboardService> installed(&clipboard);
    CommandDoc d("<p>one [<b>two</b> thr]ee</p>");
    EXPECT_EQ(d.Status(IDM_PASTE).flags(), 1u);  // nothing to paste yet
    ASSERT_EQ(d.Exec(IDM_COPY), CommandError::None);
    // The selection ends inside "three", so the copy holds the whole B element and just the first
    // part of the last word.
    EXPECT_EQ(clipboard.Read().html, u"<B>two</B> thr");
    EXPECT_EQ(clipboard.Read().text, u"two thr");
    EXPECT_FALSE(d.ctx->undo().CanUndo());  // a copy changes nothing
    ASSERT_EQ(d.Exec(IDM_CUT), CommandError::None);
    EXPECT_EQ(d.Body(), "<P>one ee</P>");
    EXPECT_EQ(d.Status(IDM_CUT).flags(), 1u);          // nothing selected now
    // The cut left the caret between "one " and "ee", so pasting there joins "thr" and "ee" into
    // "three" again.
    ASSERT_EQ(d.Exec(IDM_PASTE), CommandError::None);  // back where it came from
    EXPECT_EQ(d.Body(), "<P>one <B>two</B> three</P>");
    // One undo takes back the whole paste, markup and text together, and stops at the state after
    // the cut.
    ASSERT_TRUE(d.ctx->undo().Undo());
    EXPECT_EQ(d.Body(), "<P>one ee</P>");

    // Plain text alone is pasted as text: nothing in it becomes markup.
    clipboard.Write({u"", u"a<b> & c\r\nd"});
    ASSERT_EQ(d.Exec(IDM_PASTE), CommandError::None);
    EXPECT_EQ(d.Body(), "<P>one a&lt;b&gt; &amp; c<BR>dee</P>");

    d.doc->set_designMode(u"Off");
    EXPECT_EQ(d.Exec(IDM_PASTE), CommandError::Disabled);
    // Cut is also disabled when nothing is selected, as seen above. Selecting the body first makes
    // design mode the one reason left for refusing it, and gives the copy something to take.
    d.ctx->selection().SelectText(html::Position::StartOf(d.body()),
                                  html::Position::EndOf(d.body()));
    EXPECT_EQ(d.Exec(IDM_COPY), CommandError::None);  // copying needs no design mode
    EXPECT_EQ(d.Exec(IDM_CUT), CommandError::Disabled);
}

TEST(ClipboardCommands, ACopiedImageIsItsMarkup) {
    InProcessClipboard clipboard;
    ScopedService<ClipboardService> installed(&clipboard);
    CommandDoc d("<p>a<img src=x.png>b</p>");
    // The image is child 1 of the paragraph, between the texts "a" and "b". It is selected as a
    // control, so the clipboard gets the tag without the P around it.
    ASSERT_TRUE(d.ctx->selection().SelectControls(
        {static_cast<Element*>(d.body()->firstChild()->childAt(1))}));
    ASSERT_EQ(d.Exec(IDM_CUT), CommandError::None);
    EXPECT_EQ(clipboard.Read().html, u"<IMG src=\"x.png\">");
    EXPECT_EQ(d.Body(), "<P>ab</P>");
}
