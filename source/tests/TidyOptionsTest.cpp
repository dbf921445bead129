/*
 * These tests pin down the one set of cleaner options a process shares: its defaults, its
 * conversions between stored numbers and shown text, its consistency rules and its transfer to a
 * real tidy document. The fixture resets that set before each test, and tests that need a fresh
 * start halfway reset it again. Tag lists and the error file are reached through a runner, the
 * rest through the option set. Documents handed out by the last test's helper belong to the test,
 * which must release each one before reusing the variable.
 */
#include <gtest/gtest.h>

#include <climits>

#include "source/TidyApply.h"
#include "source/TidyOptions.h"
#include "source/TidyRunner.h"

namespace {

class TidyOptionsTest : public ::testing::Test {
  protected:
    // TidyOptions::Current() outlives a single test, so without this reset the values one test
    // sets would show up in the next.
    void SetUp() override { ResetTidyOptions(runner_); }
    TidyOptions& options_ = TidyOptions::Current();
    TidyRunner runner_;
};

TEST_F(TidyOptionsTest, ANewEditorStartsFromTheEditorDefaults) {
    options_.Set(TidyOpt::Wrap, 72);
    options_.Set(TidyOpt::IndentSpaces, 2);
    options_.Set(TidyOpt::CharEncoding, 3);
    options_.SetDoctypeText("strict");
    options_.SetIndentChoice(0);
    options_.SetAltText("picture");
    runner_.SetTagList(kTidyInlineTags, "foo");
    runner_.set_errorFile("errors.txt");
    // Values other than the defaults are planted above so that a reset that skips an option is
    // noticed. The tag list and error file were set through runner_, so runner_ is reset as well
    // as the second runner.
    TidyRunner second;  // another editor resets the process's set
    ResetTidyOptions(second);
    ResetTidyOptions(runner_);
    EXPECT_EQ(options_.Get(TidyOpt::Wrap), 9999);
    EXPECT_EQ(options_.Get(TidyOpt::IndentSpaces), 4);
    EXPECT_EQ(options_.Get(TidyOpt::TabSize), 4);
    EXPECT_EQ(options_.EncodingChoice(), 1);
    EXPECT_EQ(options_.DoctypeText(), "auto");
    EXPECT_EQ(options_.IndentChoice(), 2);
    EXPECT_FALSE(options_.altText());
    EXPECT_EQ(runner_.TagList(kTidyInlineTags), "");
    EXPECT_EQ(runner_.errorFile(), "");
    // Where the editor departs from the cleaner's own defaults.
    EXPECT_EQ(options_.Get(TidyOpt::TidyMark), 0);
    EXPECT_EQ(options_.Get(TidyOpt::QuoteMarks), 1);
    EXPECT_EQ(options_.Get(TidyOpt::UppercaseTags), 1);
    EXPECT_EQ(options_.Get(TidyOpt::UppercaseAttributes), 1);
    EXPECT_EQ(options_.Get(TidyOpt::Markup), 1);
    EXPECT_EQ(options_.Get(TidyOpt::ShowWarnings), 1);
    EXPECT_EQ(TidyOptions::Find("add-xml-pi"), TidyOpt::AddXmlDecl);
    EXPECT_EQ(TidyOptions::Find("hide-endtags"), TidyOpt::HideEndtags);
    // An unknown name gives an empty result, which callers must test before using it as an option.
    // The two names above show that Find also takes names differing from the enumerator, such as
    // add-xml-pi for AddXmlDecl.
    EXPECT_FALSE(TidyOptions::Find("no-such-option"));
}

TEST_F(TidyOptionsTest, DoctypeIndentEncodingAndAltTextConvert) {
    // Each row gives the text entered, the mode stored and the text read back. Keywords match in
    // either case and come back in lower case, so "STRICT" stores 2 and shows "strict". Empty text
    // counts as auto, and text that is no keyword stores 4 and comes back unchanged.
    const struct {
        const char* text;
        int mode;
        const char* shown;
    } doctypes[] = {{"STRICT", 2, "strict"},
                    {"", 1, "auto"},
                    {"Omit", 0, "omit"},
                    {"loose", 3, "loose"},
                    {"auto", 1, "auto"},
                    {"<fpi>", 4, "<fpi>"},
                    {"-//W3C//DTD HTML 4.01//EN", 4, "-//W3C//DTD HTML 4.01//EN"}};
    for (const auto& d : doctypes) {
        options_.SetDoctypeText(d.text);
        EXPECT_EQ(options_.Get(TidyOpt::DoctypeMode), d.mode) << d.text;
        EXPECT_EQ(options_.DoctypeText(), d.shown) << d.text;
    }
    // A mode written directly can lie outside the 0 to 4 the text form produces; it then reads as
    // empty text instead of as some keyword.
    options_.Set(TidyOpt::DoctypeMode, 9);
    EXPECT_EQ(options_.DoctypeText(), "");

    for (int choice : {0, 1, 2}) {
        options_.SetIndentChoice(choice);
        EXPECT_EQ(options_.IndentChoice(), choice);
    }
    // One choice is spread over two options, so setting it must write both. Choice 1 has to clear
    // the SmartIndent that choice 2, the last one in the loop, left behind.
    options_.SetIndentChoice(1);
    EXPECT_EQ(options_.Get(TidyOpt::IndentContent), 1);
    EXPECT_EQ(options_.Get(TidyOpt::SmartIndent), 0);

    for (int choice = 0; choice <= 5; ++choice) {
        options_.SetEncodingChoice(choice);
        EXPECT_EQ(options_.EncodingChoice(), choice);
    }
    // A raw 7 reads as choice 1, the same choice a reset gives, so the reader gets a usable choice
    // even for a number stored directly.
    options_.Set(TidyOpt::CharEncoding, 7);
    EXPECT_EQ(options_.EncodingChoice(), 1);

    options_.SetAltText("logo");
    EXPECT_EQ(options_.altText(), "logo");
    // Text made up of blanks and tabs removes the alt text altogether, and the "logo" set before
    // it does not survive.
    options_.SetAltText(" \t ");
    EXPECT_FALSE(options_.altText());
}

TEST_F(TidyOptionsTest, TheConsistencyAdjustmentFollowsItsRules) {
    options_.Set(TidyOpt::EncloseBlockText, 1);
    // The indent choice goes first because it writes SmartIndent too; set in the other order, the
    // flag the rule needs could be lost. With SmartIndent on, the adjustment then raises choice 0
    // to choice 2.
    options_.SetIndentChoice(0);
    options_.Set(TidyOpt::SmartIndent, 1);
    options_.Set(TidyOpt::Wrap, 0);
    options_.Set(TidyOpt::OutputXhtml, 1);
    options_.Set(TidyOpt::HideEndtags, 1);
    options_.Set(TidyOpt::QuoteAmpersand, 0);
    options_.AdjustForConsistency();
    EXPECT_EQ(options_.Get(TidyOpt::EncloseText), 1);
    EXPECT_EQ(options_.IndentChoice(), 2);
    EXPECT_EQ(options_.Get(TidyOpt::Wrap), INT_MAX);
    EXPECT_EQ(options_.WrapShown(), 0);  // a margin entered as 0 is shown as 0 again
    // OutputXml was not set here: it follows from OutputXhtml. The checks below rest on that
    // derived value, so one call has to settle XHTML before it applies the XML rules. Both
    // uppercase options start at 1 after a reset, which makes their 0 a result of the adjustment.
    EXPECT_EQ(options_.Get(TidyOpt::OutputXml), 1);
    EXPECT_EQ(options_.Get(TidyOpt::UppercaseTags), 0);
    EXPECT_EQ(options_.Get(TidyOpt::UppercaseAttributes), 0);
    EXPECT_EQ(options_.Get(TidyOpt::QuoteAmpersand), 1);  // output-xml's rule
    EXPECT_EQ(options_.Get(TidyOpt::HideEndtags), 0);

    // The adjustment writes its results into the shared set. Without this reset, OutputXml would
    // still be 1 from the XHTML case and the InputXml rule would prove nothing.
    ResetTidyOptions(runner_);
    options_.Set(TidyOpt::InputXml, 1);
    options_.Set(TidyOpt::HideEndtags, 1);
    options_.Set(TidyOpt::QuoteAmpersand, 0);
    options_.AdjustForConsistency();
    EXPECT_EQ(options_.Get(TidyOpt::OutputXml), 1);
    EXPECT_EQ(options_.Get(TidyOpt::AssumeXmlProcins), 1);
    EXPECT_EQ(options_.Get(TidyOpt::QuoteAmpersand), 1);
    EXPECT_EQ(options_.Get(TidyOpt::HideEndtags), 0);

    ResetTidyOptions(runner_);
    options_.Set(TidyOpt::HideEndtags, 1);
    options_.AdjustForConsistency();  // nothing depends on it here
    EXPECT_EQ(options_.Get(TidyOpt::HideEndtags), 1);
    EXPECT_EQ(options_.Get(TidyOpt::OutputXml), 0);
}

TEST_F(TidyOptionsTest, AddWordInlineTagAppendsOnceAndOnlyForWord2000) {
    // The tag is added after one blank, whatever separator the list already uses. It counts as
    // present when written o:p or O:P, but the mixed form O:p does not, so that list gains a
    // second entry. With Word2000 at 0 the list stays as it is.
    const struct {
        const char* list;
        int word2000;
        const char* after;
    } cases[] = {
        {"foo,bar", 1, "foo,bar o:p"}, {"", 1, "o:p"},        {"foo,bar o:p", 1, "foo,bar o:p"},
        {"x, O:P", 1, "x, O:P"},       {"O:p", 1, "O:p o:p"}, {"foo", 0, "foo"}};
    for (const auto& c : cases) {
        runner_.SetTagList(kTidyInlineTags, c.list);
        options_.Set(TidyOpt::Word2000, c.word2000);
        AddWordInlineTag(runner_);
        EXPECT_EQ(runner_.TagList(kTidyInlineTags), c.after) << c.list;
    }
    // Commas, blanks and tabs all separate, and runs of them yield no empty names.
    EXPECT_EQ(SplitTagList(" a,,b\tc , "), (std::vector<std::string>{"a", "b", "c"}));
    // Kinds outside 0..3 read as the empty-tags list and are not stored.
    runner_.SetTagList(kTidyEmptyTags, "e");
    runner_.SetTagList(7, "ignored");
    EXPECT_EQ(runner_.TagList(7), "e");
}

// Every option reaches a real cleaner document under the name it knows
// today; the five it no longer knows are mapped or passed over.
TEST_F(TidyOptionsTest, TheSetAppliesToTheCleaner) {
    // The document is returned to the caller, who must release it. EXPECT is used since the fatal
    // ASSERT forms need a function returning void; the refused names are printed when applying
    // fails.
    auto applied = [](const TidyOptions& options) {
        TidyDoc doc = tidyCreate();
        std::vector<std::string> refused;
        EXPECT_TRUE(ApplyTidyOptions(options, doc, &refused)) << testing::PrintToString(refused);
        return doc;
    };
    TidyDoc doc = applied(options_);
    EXPECT_EQ(tidyOptGetInt(doc, TidyWrapLen), 9999u);
    EXPECT_EQ(tidyOptGetInt(doc, TidyIndentSpaces), 4u);
    EXPECT_EQ(tidyOptGetInt(doc, TidyIndentContent), static_cast<ulong>(TidyAutoState));
    EXPECT_EQ(tidyOptGetInt(doc, TidyDoctypeMode), static_cast<ulong>(TidyDoctypeAuto));
    EXPECT_FALSE(tidyOptGetBool(doc, TidyMark));
    EXPECT_TRUE(tidyOptGetBool(doc, TidyUpperCaseTags));
    EXPECT_STREQ(tidyOptGetEncName(doc, TidyOutCharEncoding), "ascii");
    EXPECT_STREQ(tidyOptGetEncName(doc, TidyInCharEncoding), "utf8");
    tidyRelease(doc);

    // Every boolean turned over, and the other forms of the rest.
    for (size_t i = 0; i < kTidyOptCount; ++i) {
        const auto opt = static_cast<TidyOpt>(i);
        // Other kinds are passed over because turning a number or text into 0 or 1 would not be a
        // meaningful test value for them. AdjustForConsistency is not called afterwards, so flags
        // that contradict each other reach the document as set.
        if (TidyOptions::Info(opt).kind == TidyOptKind::Boolean)
            options_.Set(opt, !options_.Get(opt));
    }
    options_.SetDoctypeText("loose");
    options_.SetEncodingChoice(5);
    options_.SetAltText("picture");
    doc = applied(options_);
    EXPECT_TRUE(tidyOptGetBool(doc, TidyOmitOptionalTags));  // hide-endtags
    EXPECT_TRUE(tidyOptGetBool(doc, TidyXmlDecl));
    EXPECT_EQ(tidyOptGetInt(doc, TidyDoctypeMode), static_cast<ulong>(TidyDoctypeLoose));
    EXPECT_STREQ(tidyOptGetEncName(doc, TidyCharEncoding), "mac");
    // The encoding choice governs what is written, not what is read: input stays utf8 even with
    // mac chosen.
    EXPECT_STREQ(tidyOptGetEncName(doc, TidyInCharEncoding), "utf8");
    EXPECT_STREQ(tidyOptGetValue(doc, TidyAltText), "picture");
    tidyRelease(doc);

    // Text that is no keyword takes two options in the cleaner, the user mode and the identifier
    // itself.
    options_.SetDoctypeText("-//W3C//DTD HTML 4.01//EN");
    doc = applied(options_);
    EXPECT_EQ(tidyOptGetInt(doc, TidyDoctypeMode), static_cast<ulong>(TidyDoctypeUser));
    EXPECT_STREQ(tidyOptGetValue(doc, TidyDoctype), "-//W3C//DTD HTML 4.01//EN");
    tidyRelease(doc);
}

}  // namespace
