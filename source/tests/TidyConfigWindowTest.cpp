#include <gtest/gtest.h>

#include <QTabWidget>

#include "platform/ui/MessageBox.h"
#include "platform/ui/ScriptedUiDriver.h"
#include "platform/ui/WaitCursor.h"
#include "source/TidyConfigWindow.h"
#include "source/TidyPage.h"
#include "source/TidyRunner.h"

namespace {

// The window on a runner of its own, with the options as a new editor has
// them, answered by a scripted driver.
class TidyConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetTidyOptions(runner);
        window = std::make_unique<TidyConfigWindow>(&container, runner);
    }
    TidyOptions& Options() { return TidyOptions::Current(); }
    // Shows the page of tab `index`, as a click on the tab does.
    TidyPage* Page(int index) {
        window->Tabs()->setCurrentIndex(index);
        return window->Page(index);
    }
    void Press(int id) { EXPECT_TRUE(window->Press(id)) << id; }
    void Set(int id, const ui::FieldValue& value) {
        EXPECT_TRUE(window->SetField(id, value)) << id;
    }

    ui::ScopedScriptedDriver driver;
    QWidget container;
    TidyRunner runner;
    std::unique_ptr<TidyConfigWindow> window;
};

TEST_F(TidyConfigTest, OnlyThePagesShownAreMadeAndSaved) {
    ASSERT_TRUE(window->Page(0));
    for (int i = 1; i < TidyConfigWindow::kPages; ++i) EXPECT_FALSE(window->Page(i)) << i;
    EXPECT_TRUE(window->isHidden());
    window->ShowModeless();
    Options().Set(TidyOpt::Clean, 1);  // a Cleanup option, its page never shown
    Set(229, true);
    Press(IDOK);
    EXPECT_TRUE(window->isHidden());
    EXPECT_TRUE(window->ConfigurationConfirmed());
    EXPECT_EQ(Options().Get(TidyOpt::TidyMark), 1);
    EXPECT_EQ(Options().Get(TidyOpt::Clean), 1);
    // The page stands in the tab control's display area.
    const QRect area = window->Tabs()->DisplayRect().translated(window->Tabs()->pos());
    EXPECT_EQ(window->Page(0)->geometry(), area);
    EXPECT_EQ(window->Tabs()->tabText(4), "&Layout");
}

TEST_F(TidyConfigTest, OkShowsTheAdjustedValues) {
    window->ShowModeless();
    Set(228, std::string("&XML"));
    Set(255, true);
    Set(228, std::string("Layout"));
    Set(272, std::string("0"));
    Press(IDOK);
    EXPECT_EQ(Options().Get(TidyOpt::OutputXml), 1);
    EXPECT_EQ(Options().Get(TidyOpt::Wrap), kTidyNoWrap);
    TidyPage* xml = window->Page(2);
    TidyPage* layout = window->Page(4);
    EXPECT_TRUE(xml->IsChecked(254));
    EXPECT_FALSE(layout->IsChecked(276));
    EXPECT_FALSE(layout->IsChecked(277));
    EXPECT_EQ(layout->Text(272), "0");
    // Numbers take digits only.
    EXPECT_FALSE(layout->SetField(269, std::string("-3")));
}

TEST_F(TidyConfigTest, ADoctypeTypedInJoinsTheList) {
    TidyPage* markup = window->Page(0);
    const int items = markup->Count(231);
    EXPECT_EQ(markup->ItemText(231, 4), "<fpi>");
    EXPECT_EQ(markup->Text(231), "auto");
    Set(231, std::string("STRICT"));
    Press(IDOK);
    EXPECT_EQ(Options().Get(TidyOpt::DoctypeMode), 2);
    EXPECT_EQ(markup->Count(231), items);
    EXPECT_EQ(markup->Text(231), "strict");
    Set(231, std::string("-//W3C//DTD HTML 4.01//EN"));
    Press(IDOK);
    EXPECT_EQ(Options().Get(TidyOpt::DoctypeMode), 4);
    EXPECT_EQ(Options().doctypeId(), "-//W3C//DTD HTML 4.01//EN");
    EXPECT_EQ(markup->Count(231), items + 1);
    EXPECT_EQ(markup->ItemText(231, items), "-//W3C//DTD HTML 4.01//EN");
}

TEST_F(TidyConfigTest, CancelKeepsWhatWasTypedUntilThePagesLoadAgain) {
    window->ShowModeless();
    Set(233, std::string("wbr, nobr"));
    Press(IDCANCEL);
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(runner.TagList(kTidyEmptyTags), "");
    window->ShowModeless();
    EXPECT_EQ(window->Page(0)->Text(233), "wbr, nobr");

    // "Use Default" asks first, with Cancel as its default button.
    Options().Set(TidyOpt::IndentSpaces, 8);
    Press(TidyConfigWindow::kUseDefault);
    ASSERT_EQ(driver->Boxes().size(), 1u);
    EXPECT_EQ(driver->Boxes()[0].caption, "Reset Tidy Configuration");
    EXPECT_EQ(driver->Boxes()[0].text,
              "Do you really want to reset ALL configuration\noptions to their default values?");
    EXPECT_EQ(driver->Boxes()[0].type, MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2);
    EXPECT_EQ(Options().Get(TidyOpt::IndentSpaces), 8);
    // On OK the reset is at once, and stays after Cancel.
    driver->Queue({TidyConfigWindow::kResetCaption, {}, IDOK});
    Press(TidyConfigWindow::kUseDefault);
    EXPECT_EQ(window->Page(0)->Text(233), "");
    Press(IDCANCEL);
    EXPECT_EQ(Options().Get(TidyOpt::IndentSpaces), 4);
    EXPECT_FALSE(window->ConfigurationConfirmed());
}

TEST_F(TidyConfigTest, Word2000AddsItsInlineTagOnce) {
    const struct {
        const char* list;
        const char* after;
    } cases[] = {
        {"st1:x,v:shape", "st1:x,v:shape o:p"},
        {"", "o:p"},
        {"a O:P", "a O:P"},
    };
    Page(1)->SetField(249, true);
    for (const auto& c : cases) {
        Page(0)->SetField(235, std::string(c.list));
        Press(IDOK);
        EXPECT_EQ(runner.TagList(kTidyInlineTags), c.after) << c.list;
        Press(IDOK);
        EXPECT_EQ(runner.TagList(kTidyInlineTags), c.after) << "again: " << c.list;
        EXPECT_EQ(window->Page(0)->Text(235), c.after);
    }
}

TEST_F(TidyConfigTest, ChoicesAndTextsGoBothWays) {
    TidyPage* encoding = Page(3);
    TidyPage* layout = Page(4);
    TidyPage* cleanup = Page(1);
    EXPECT_TRUE(encoding->IsChecked(263)) << "ascii";
    EXPECT_TRUE(layout->IsChecked(275)) << "auto";
    EXPECT_EQ(layout->Text(269), "4");
    EXPECT_EQ(layout->Text(272), "9999");
    encoding->SetField(265, true);
    layout->SetField(274, true);
    layout->SetField(279, std::string("8"));
    cleanup->SetField(252, std::string(" \t "));
    Press(IDOK);
    EXPECT_EQ(Options().EncodingChoice(), 3);
    EXPECT_EQ(Options().IndentChoice(), 1);
    EXPECT_EQ(Options().Get(TidyOpt::TabSize), 8);
    EXPECT_FALSE(Options().altText().has_value()) << "blanks and tabs are no text";
    cleanup->SetField(252, std::string("picture"));
    Press(IDOK);
    EXPECT_EQ(Options().altText(), "picture");
    // The option values behind each box: checked exactly for 1.
    Options().Set(TidyOpt::QuoteNbsp, 2);
    Press(TidyConfigWindow::kUseDefault);  // cancelled: nothing reloads
    encoding->Load();
    EXPECT_FALSE(encoding->IsChecked(260));
}

TEST_F(TidyConfigTest, AScriptedAnswerFillsTheOpenWindow) {
    window->ShowModeless();
    driver->Queue({TidyConfigWindow::kTitle, {{228, std::string("&Encoding")}, {258, true}}, IDOK});
    EXPECT_EQ(window->CurrentPage(), 3);
    EXPECT_EQ(Options().Get(TidyOpt::NumericEntities), 1);
    EXPECT_TRUE(window->isHidden());
    EXPECT_TRUE(window->ConfigurationConfirmed());
    window->ShowModeless();
    driver->Queue({TidyConfigWindow::kTitle, {{228, std::string("&Nothing")}}, IDOK});
    EXPECT_EQ(driver->Problems().size(), 1u);
    EXPECT_FALSE(window->isHidden());
}

}  // namespace
