// Positioning, the design aids, and the file commands.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/base/Paths.h"
#include "platform/base/Utf.h"
#include "platform/html/services/PrintService.h"
#include "platform/html/services/PromptService.h"
#include "platform/html/tests/commands/CommandGolden.h"

using namespace html;
using namespace commandtest;

namespace {

// Commands whose effects mostly lie outside block markup: positioning an element selected as a
// whole, the design aids kept by the editing context, and saving, printing and finding. The
// results land in styles, in the aids, on disk or in a service, so each test drives a CommandDoc
// step by step, and later steps build on the state earlier ones left. Dialogs and the printer are
// replaced by small scripted services, installed through a ScopedService. Each of those is
// declared after the service it installs, so it is destroyed first and the installed pointer never
// outlives its object.
Element* ById(CommandDoc& d, const char16_t* id) {
    return d.doc->GetElementById(id);
}

}  // namespace

TEST(PositionCommands, MakeAbsoluteAndBack) {
    CommandDoc d("<div id=b style=\"left: 4px; color: red\">x</div><p>[y</p>");
    EXPECT_EQ(d.Status(IDM_ABSOLUTE_POSITION).flags(), 1u);  // nothing selected as a whole
    // Selecting the element as a control is what enables the command; with only a caret in the
    // text the status was 1.
    ASSERT_TRUE(d.ctx->selection().SelectControls({ById(d, u"b")}));
    EXPECT_EQ(d.Status(IDM_ABSOLUTE_POSITION).flags(), 3u);
    ASSERT_EQ(d.Exec(IDM_ABSOLUTE_POSITION, true), CommandError::None);
    EXPECT_EQ(d.Body(),
              "<DIV id=\"b\" style=\"left: 4px; color: red; position: absolute\">x</DIV><P>y</P>");
    EXPECT_EQ(d.Status(IDM_ABSOLUTE_POSITION).flags(), 7u);
    ASSERT_EQ(d.Exec(IDM_ABSOLUTE_POSITION, false), CommandError::None);
    // Turning it off is not the reverse of turning it on: left goes along with position, even
    // though it was there at the start. Only color remains.
    EXPECT_EQ(d.Body(), "<DIV id=\"b\" style=\"color: red\">x</DIV><P>y</P>");
    ASSERT_EQ(d.Exec(IDM_ABSOLUTE_POSITION), CommandError::None);  // none: a toggle
    EXPECT_EQ(d.Status(IDM_ABSOLUTE_POSITION).flags(), 7u);
    // Undo takes back the toggle alone, so the body returns to the state after the explicit false,
    // not to the first markup.
    ASSERT_TRUE(d.ctx->undo().Undo());
    EXPECT_EQ(d.Body(), "<DIV id=\"b\" style=\"color: red\">x</DIV><P>y</P>");
    EXPECT_EQ(d.Exec(IDM_ABSOLUTE_POSITION, std::u16string(u"yes")), CommandError::WrongType);

    EXPECT_EQ(d.Status(IDM_2D_POSITION).flags(), 3u);
    ASSERT_EQ(d.Exec(IDM_2D_POSITION, true), CommandError::None);
    EXPECT_TRUE(d.ctx->aids().dragPositioned());
    EXPECT_EQ(d.Status(IDM_2D_POSITION).flags(), 7u);
    // This command takes a number as a switch, with 0 for off. The setting lives in the aids, not
    // in the element's style.
    ASSERT_EQ(d.Exec(IDM_2D_POSITION, int32_t{0}), CommandError::None);
    EXPECT_FALSE(d.ctx->aids().dragPositioned());
}

TEST(DesignAidCommands, ZeroBordersAndTheGlyphTable) {
    CommandDoc d("<p>x</p>");
    DesignAids& aids = d.ctx->aids();
    EXPECT_TRUE(aids.zeroBorders());
    EXPECT_EQ(d.Status(IDM_SHOWZEROBORDERATDESIGNTIME).flags(), 7u);
    // With a value the command sets the state; without one, as in the next call, it flips it. The
    // aid starts switched on.
    ASSERT_EQ(d.Exec(IDM_SHOWZEROBORDERATDESIGNTIME, false), CommandError::None);
    EXPECT_FALSE(aids.zeroBorders());
    ASSERT_EQ(d.Exec(IDM_SHOWZEROBORDERATDESIGNTIME), CommandError::None);
    EXPECT_TRUE(aids.zeroBorders());

    // Each record ends with "**" and its fields, led by "%%", are parted by "^^". The two records
    // name p and P and differ in their third field, and both are kept, giving two entries.
    const std::u16string table =
        u"%%p^^%%res://curat.dll/GIFS/pbgn.gif^^%%0^^%%3^^%%3^^%%4^^%%20^^%%15^^%%20^^%%15^^**"
        u"%%P^^%%res://curat.dll/GIFS/pend.gif^^%%1^^%%3^^%%3^^%%4^^%%20^^%%15^^%%20^^%%15^^**";
    uint64_t version = aids.version();
    ASSERT_EQ(d.Exec(IDM_ADDTOGLYPHTABLE, table), CommandError::None);
    EXPECT_EQ(aids.glyphs().entries().size(), 2u);
    EXPECT_GT(aids.version(), version);
    // A record with a single field is refused, and so is a call with no table. Both must leave the
    // two entries already there as they were.
    EXPECT_EQ(d.Exec(IDM_ADDTOGLYPHTABLE, std::u16string(u"%%p^^**")), CommandError::BadArgument);
    EXPECT_EQ(d.Exec(IDM_ADDTOGLYPHTABLE), CommandError::WrongType);
    EXPECT_EQ(aids.glyphs().entries().size(), 2u);
    ASSERT_EQ(d.Exec(IDM_EMPTYGLYPHTABLE), CommandError::None);
    EXPECT_TRUE(aids.glyphs().empty());
    EXPECT_FALSE(d.ctx->undo().CanUndo());  // the document never changed
    d.doc->set_designMode(u"Off");
    EXPECT_EQ(d.Exec(IDM_ADDTOGLYPHTABLE, table), CommandError::None);  // for browse mode too
}

namespace {

// Reads bytes without translation, so two saves can be compared exactly. A file that cannot be
// opened gives an empty string, and so shows up as a failed comparison.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Answers the file dialog from the test's own string and keeps what the command offered. An empty
// answer plays the user cancelling.
class ScriptedFiles final : public PromptService {
  public:
    FileChoice seen;
    std::u16string answer;
    MessageAnswer Message(std::u16string_view, std::u16string_view, MessageButtons,
                          MessageIcon) override {
        return MessageAnswer::Cancel;
    }
    bool ImageDialog(ImageChoice*) override { return false; }
    bool FontDialog(FontChoice*) override { return false; }
    bool FileDialog(FileChoice* choice) override {
        // Copied before the path is overwritten, so the test sees the command's proposal and not
        // its own answer.
        seen = *choice;
        choice->path = answer;
        return !answer.empty();
    }
};

// Counts every request, cancelled ones too, and remembers only the latest prompt flag. The test
// picks the outcome to return.
class Printer final : public PrintService {
  public:
    int printed = 0;
    bool prompted = false;
    PrintOutcome outcome = PrintOutcome::Printed;
    PrintOutcome Print(Document&, bool prompt) override {
        ++printed;
        prompted = prompt;
        return outcome;
    }
};

}  // namespace

TEST(FileCommands, SaveAndSaveAsWriteTheWholeDocument) {
    // The process id keeps runs going on at the same time out of each other's folder.
    const std::string dir = base::TempFolder() + "curat-save-" + std::to_string(getpid()) + "/";
    ASSERT_EQ(system(("mkdir -p '" + dir + "'").c_str()), 0);
    CommandDoc d("<p>caf\xc3\xa9</p>");
    const std::string path = dir + "a b.htm";
    // A file URL is percent-decoded before use: "a%20b.htm" has to arrive on disk as "a b.htm".
    ASSERT_EQ(d.Exec(IDM_SAVE, base::Utf8ToUtf16("file://" + dir + "a%20b.htm")),
              CommandError::None);
    std::string written = Slurp(path);
    // The search stops before the accented letter, so it does not depend on how that letter is
    // written in the file.
    EXPECT_NE(written.find("<BODY><P>caf"), std::string::npos) << written;
    EXPECT_NE(written.find("</HTML>"), std::string::npos);
    EXPECT_EQ(d.doc->url(), u"about:blank");  // the document stays where it was

    ScriptedFiles prompts;
    ScopedService<PromptService> installed(&prompts);
    // CommandDoc::Exec has no way to ask for a dialog, so the prompt flag is set on the arguments
    // and CommandTarget is called directly.
    CommandArgs ask;
    ask.prompt = true;
    ask.in = std::u16string();
    prompts.answer = base::Utf8ToUtf16(dir + "b.htm");
    ASSERT_EQ(CommandTarget::Exec(*d.ctx, CommandGroup::Engine, IDM_SAVEAS, ask, nullptr),
              CommandError::None);
    EXPECT_EQ(prompts.seen.mode, FileChoice::Mode::Save);
    EXPECT_EQ(Slurp(dir + "b.htm"), written);
    prompts.answer.clear();
    EXPECT_EQ(CommandTarget::Exec(*d.ctx, CommandGroup::Engine, IDM_SAVEAS, ask, nullptr),
              CommandError::Cancelled);
    // The scripted answer is still empty, so a dialog would have cancelled; success shows that the
    // path came from the argument.
    ASSERT_EQ(d.Exec(IDM_SAVEAS, base::Utf8ToUtf16(dir + "c.htm")), CommandError::None);
    EXPECT_EQ(Slurp(dir + "c.htm"), written);

    // No path and a URL that is not a file are bad arguments. A proper path into a folder that
    // does not exist is Failed, since saving does not create folders.
    EXPECT_EQ(d.Exec(IDM_SAVE), CommandError::BadArgument);
    EXPECT_EQ(d.Exec(IDM_SAVE, std::u16string(u"http://example.com/a.htm")),
              CommandError::BadArgument);
    EXPECT_EQ(d.Exec(IDM_SAVE, base::Utf8ToUtf16(dir + "no/such/folder.htm")),
              CommandError::Failed);
    EXPECT_EQ(d.Exec(IDM_SAVE, int32_t{1}), CommandError::WrongType);
    EXPECT_EQ(system(("rm -rf '" + dir + "'").c_str()), 0);
}

TEST(FileCommands, PrintGoesThroughThePrintService) {
    CommandDoc d("<p>x</p>");
    // Without a print service the command is known but not enabled, and running it gives Disabled.
    // Installing one raises the status to 3 on the same document.
    EXPECT_EQ(d.Status(STDCMD_PRINT, CommandGroup::Standard).flags(), 1u);  // no printer
    EXPECT_EQ(d.Exec(STDCMD_PRINT, {}, CommandGroup::Standard), CommandError::Disabled);
    Printer printer;
    ScopedService<PrintService> installed(&printer);
    EXPECT_EQ(d.Status(STDCMD_PRINT, CommandGroup::Standard).flags(), 3u);
    CommandArgs ask;
    ask.prompt = true;
    ASSERT_EQ(CommandTarget::Exec(*d.ctx, CommandGroup::Standard, STDCMD_PRINT, ask, nullptr),
              CommandError::None);
    EXPECT_TRUE(printer.prompted);
    printer.outcome = PrintOutcome::Cancelled;
    EXPECT_EQ(d.Exec(STDCMD_PRINT, {}, CommandGroup::Standard), CommandError::Cancelled);
    EXPECT_FALSE(printer.prompted);
    // The Disabled attempt came before the printer was installed, so only the two later calls
    // count.
    EXPECT_EQ(printer.printed, 2);
}

TEST(FileCommands, FindSelectsTheNextMatch) {
    CommandDoc d("<p>a cat, a [c]at</p>");
    EXPECT_EQ(d.Status(STDCMD_FIND, CommandGroup::Standard).flags(), 3u);
    CommandValue found;
    ASSERT_EQ(d.Exec(STDCMD_FIND, std::u16string(u"a"), CommandGroup::Standard, &found),
              CommandError::None);
    EXPECT_EQ(found, CommandValue{true});
    EXPECT_EQ(d.Selected(), "a");
    // Finding nothing is a success whose value is false. The variable still holds true from the
    // first search, so the command has to write it.
    ASSERT_EQ(d.Exec(STDCMD_FIND, std::u16string(u"dog"), CommandGroup::Standard, &found),
              CommandError::None);
    EXPECT_EQ(found, CommandValue{false});
    EXPECT_EQ(d.Exec(STDCMD_FIND, {}, CommandGroup::Standard), CommandError::BadArgument);
}
