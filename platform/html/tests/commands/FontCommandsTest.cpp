// Font name, size and colours: set over real markup, and read back.
#include "platform/html/services/PromptService.h"
#include "platform/html/tests/commands/CommandGolden.h"

using namespace html;
using namespace commandtest;

// Font commands both set and read character formatting. Given an input they change the selection,
// given none but asked for a value they report the one in force, and given neither they refuse.
// Setting is checked through RunGolden's tables, while reading, refusals and the font dialog use a
// CommandDoc directly. Numeric colours hold red in the low byte and blue in the high one, the
// reverse of the markup's order, so 0x00FFFF is written as #ffff00.
TEST(FontCommands, SetOverTheSelection) {
    // A FONT that holds exactly the selection takes the new attribute itself. One that reaches
    // further is split around it: "a[b]c" in Arial becomes three FONT elements, and only the
    // middle one is Courier. Background has no FONT attribute, so it goes into a SPAN's style.
    RunGolden({
        {"font name", "<p>a [b] c</p>", IDM_FONTNAME, std::u16string(u"Arial"),
         "<P>a <FONT face=\"Arial\">b</FONT> c</P>", "b"},
        {"a family list as given", "<p>[b]</p>", IDM_FONTNAME,
         std::u16string(u"Verdana, Tahoma, Arial"),
         "<P><FONT face=\"Verdana, Tahoma, Arial\">b</FONT></P>"},
        {"size", "<p>[b]</p>", IDM_FONTSIZE, int32_t{5}, "<P><FONT size=\"5\">b</FONT></P>"},
        {"size as text", "<p>[b]</p>", IDM_FONTSIZE, std::u16string(u"2"),
         "<P><FONT size=\"2\">b</FONT></P>"},
        {"colour, red in the low byte", "<p>[b]</p>", IDM_FORECOLOR, int32_t{0x0000FF},
         "<P><FONT color=\"#ff0000\">b</FONT></P>"},
        {"colour onto a font that has a face", "<p><font face=Arial>[b]</font></p>", IDM_FORECOLOR,
         int32_t{0xFF0000}, "<P><FONT face=\"Arial\" color=\"#0000ff\">b</FONT></P>"},
        {"a new face replaces the old", "<p><font face=Arial>a[b]c</font></p>", IDM_FONTNAME,
         std::u16string(u"Courier"),
         "<P><FONT face=\"Arial\">a</FONT><FONT face=\"Courier\">b</FONT><FONT "
         "face=\"Arial\">c</FONT></P>"},
        {"background", "<p>[b]</p>", IDM_BACKCOLOR, int32_t{0x00FFFF},
         "<P><SPAN style=\"background-color: #ffff00\">b</SPAN></P>"},
        {"colour by name", "<p>[b c]</p>", IDM_FORECOLOR, std::u16string(u"Green"),
         "<P><FONT color=\"#008000\">b c</FONT></P>"},
    });
}

TEST(FontCommands, GiveTheCurrentValue) {
    // Monostate as the value means the selection holds more than one, not that the command failed.
    // Text with no formatting still reports a value: Times New Roman, size 3, colour 0 on
    // 0xFFFFFF. A relative size is resolved first, so +2 on the base of 3 reads as 5, and a cell's
    // bgcolor counts as the background of its text.
    struct Case {
        const char* body;
        uint32_t id;
        CommandValue value;
    } cases[] = {
        {"<p>[x]</p>", IDM_FONTNAME, std::u16string(u"Times New Roman")},
        {"<p><font face='Arial'>a[b]c</font></p>", IDM_FONTNAME, std::u16string(u"Arial")},
        {"<p style=\"font-family: 'Courier New'\">[x</p>", IDM_FONTNAME,
         std::u16string(u"Courier New")},
        {"<p><font face=Arial>[a</font>b]</p>", IDM_FONTNAME, std::monostate{}},  // mixed
        {"<p>[x]</p>", IDM_FONTSIZE, int32_t{3}},
        {"<p><font size=+2>[x]</font></p>", IDM_FONTSIZE, int32_t{5}},
        {"<p><font size=1>[x</font><font size=2>y]</font></p>", IDM_FONTSIZE, std::monostate{}},
        {"<p>[x]</p>", IDM_FORECOLOR, int32_t{0}},
        {"<p><font color=red>[x]</font></p>", IDM_FORECOLOR, int32_t{0x0000FF}},
        {"<p><span style=\"color: rgb(0, 128, 0)\">[x]</span></p>", IDM_FORECOLOR,
         int32_t{0x008000}},
        {"<p>[x]</p>", IDM_BACKCOLOR, int32_t{0xFFFFFF}},
        {"<table><tr><td bgcolor=#00ff00>[x]</td></tr></table>", IDM_BACKCOLOR, int32_t{0x00FF00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        CommandDoc d(c.body);
        const std::string before = d.Body();
        CommandValue out;
        // Empty input with an out pointer is what makes this a question. The body and the undo
        // stack must both stay as they were.
        ASSERT_EQ(d.Exec(c.id, {}, CommandGroup::Engine, &out), CommandError::None);
        EXPECT_EQ(out, c.value);
        EXPECT_EQ(d.Body(), before);
        EXPECT_FALSE(d.ctx->undo().CanUndo());
    }
}

TEST(FontCommands, RefuseWhatTheyCannotTake) {
    CommandDoc d("<p>[x]</p>");
    // The error tells the kind of value from its content: true for a size is WrongType, while 0
    // and 8, just outside HTML's 1 to 7, are BadArgument. Text is accepted for a size only if it
    // reads as one, so "2" passes in the table above and "big" does not.
    struct {
        uint32_t id;
        CommandValue in;
        CommandError error;
    } cases[] = {
        {IDM_FONTSIZE, int32_t{0}, CommandError::BadArgument},
        {IDM_FONTSIZE, int32_t{8}, CommandError::BadArgument},
        {IDM_FONTSIZE, std::u16string(u"big"), CommandError::BadArgument},
        {IDM_FONTSIZE, true, CommandError::WrongType},
        {IDM_FONTNAME, int32_t{3}, CommandError::WrongType},
        {IDM_FONTNAME, std::u16string(u"  "), CommandError::BadArgument},
        {IDM_FORECOLOR, int32_t{-1}, CommandError::BadArgument},
        {IDM_FORECOLOR, std::u16string(u"#12345"), CommandError::BadArgument},
        {IDM_BACKCOLOR, std::vector<std::u16string>{}, CommandError::WrongType},
        {IDM_FORECOLOR, {}, CommandError::BadArgument},  // nothing to set, no value asked
    };
    // All the refusals run on one document, so the single check of the body afterwards covers
    // every one of them.
    for (const auto& c : cases) EXPECT_EQ(d.Exec(c.id, c.in), c.error) << c.id;
    EXPECT_EQ(d.Body(), "<P>x</P>");
}

namespace {

// Plays the user of the font dialog: it records what the command filled in, then either replaces
// it with the prepared answer or cancels.
class ScriptedFonts final : public PromptService {
  public:
    FontChoice seen, answer;
    bool ok = true;
    MessageAnswer Message(std::u16string_view, std::u16string_view, MessageButtons,
                          MessageIcon) override {
        return MessageAnswer::Cancel;
    }
    bool ImageDialog(ImageChoice*) override { return false; }
    bool FontDialog(FontChoice* choice) override {
        // Taken before the answer overwrites the choice; otherwise the test would read back its
        // own values.
        seen = *choice;
        if (ok) *choice = answer;
        return ok;
    }
    bool FileDialog(FileChoice*) override { return false; }
};

}  // namespace

TEST(FontCommands, TheFontDialogShowsAndSetsWhatChanged) {
    CommandDoc d("<p><b>[bold</b> <font color=red>red]</font></p>");
    ScriptedFonts prompts;
    ScopedService<PromptService> installed(&prompts);
    CommandArgs args;
    args.prompt = true;
    prompts.answer.face = u"Arial";
    // Bold was shown as false and comes back false, so it counts as unchanged and the B around the
    // first word stays. Italic goes from off to on and is applied, and a colour left unset keeps
    // the red.
    prompts.answer.bold = false;
    prompts.answer.italic = true;
    prompts.answer.color = std::nullopt;
    ASSERT_EQ(CommandTarget::Exec(*d.ctx, CommandGroup::Engine, IDM_FONT, args, nullptr),
              CommandError::None);
    EXPECT_EQ(prompts.seen.face, u"Times New Roman");
    EXPECT_EQ(prompts.seen.size, 3);
    EXPECT_FALSE(prompts.seen.color);     // the text has two colours
    EXPECT_EQ(prompts.seen.bold, false);  // not all of it is bold
    EXPECT_EQ(
        d.Body(),
        "<P><I><FONT face=\"Arial\"><B>bold</B> <FONT color=\"red\">red</FONT></FONT></I></P>");
    // Face and italic were applied by one command, so a single undo removes them both.
    ASSERT_TRUE(d.ctx->undo().Undo());
    EXPECT_EQ(d.Body(), "<P><B>bold</B> <FONT color=\"red\">red</FONT></P>");

    prompts.ok = false;
    EXPECT_EQ(CommandTarget::Exec(*d.ctx, CommandGroup::Engine, IDM_FONT, args, nullptr),
              CommandError::Cancelled);
    args.prompt = false;
    EXPECT_EQ(CommandTarget::Exec(*d.ctx, CommandGroup::Engine, IDM_FONT, args, nullptr),
              CommandError::Cancelled);
    // Neither cancelled call may leave a trace in the body.
    EXPECT_EQ(d.Body(), "<P><B>bold</B> <FONT color=\"red\">red</FONT></P>");
}
