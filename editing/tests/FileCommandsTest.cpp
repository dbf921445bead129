// The file tools: what each command asks, where it navigates and which
// engine save it runs, recorded by a browser, a command target and the
// view tabs' cleaner that stand in for the real ones.
#include <gtest/gtest.h>

#include "editing/COpenUrlDlg.h"
#include "editing/FileCommands.h"
#include "editing/tests/EditingFixture.h"
#include "frame/CViewTabs.h"
#include "host/EditorMessageBox.h"
#include "platform/com/Variant.h"
#include "platform/ui/CommonDialogs.h"

namespace {

using Log = std::vector<std::string>;

// Records every navigation as "navigate URL".
class NavigatingBrowser final : public host::testing::BrowserStandInOf<NavigatingBrowser> {
  public:
    NavigatingBrowser(IDispatch* document, Log* log) : BrowserStandInOf(document), log_(log) {}
    // Only the address is recorded. The success code lets the command carry on, but nothing is
    // loaded, so the test's document stays as it was.
    HRESULT Navigate2(VARIANT* url, VARIANT*, VARIANT*, VARIANT*, VARIANT*) override {
        log_->push_back("navigate " + static_cast<Variant*>(url)->Utf8());
        return S_OK;
    }

  private:
    // Not owned: it is the fixture's log, shared by the three recorders so that the order of calls
    // across them can be checked.
    Log* log_;
};

// Records every Exec as "exec COMMAND/OPTION ARGUMENT".
class SavingTarget final : public com::ComObject<SavingTarget, IOleCommandTarget> {
  public:
    explicit SavingTarget(Log* log) : log_(log) {}
    HRESULT QueryStatus(const GUID*, ULONG, OLECMD[], OLECMDTEXT*) override { return S_OK; }
    HRESULT Exec(const GUID*, DWORD command, DWORD option, VARIANT* in, VARIANT*) override {
        // A missing argument reads as none and an empty string as a pair of quotes, so the two can
        // be told apart in the log.
        std::string argument = in ? "\"" + static_cast<Variant*>(in)->Utf8() + "\"" : "none";
        log_->push_back("exec " + std::to_string(command) + "/" + std::to_string(option) + " " +
                        argument);
        return S_OK;
    }

  private:
    Log* log_;
};

// Only the cleaning leaves an entry; the other view calls do nothing. The entry's place in the log
// shows whether cleaning ran before the save.
class CleaningViews : public CViewTabs::Views {
  public:
    explicit CleaningViews(Log* log) : log_(log) {}
    void ShowDesignView() override {}
    void ShowSourceView() override {}
    void ShowQuickView() override {}
    std::string TidyDocument() override {
        log_->push_back("tidy");
        return "cleaned";
    }
    void ValidateDocument() override {}

  private:
    Log* log_;
};

class FileCommandsTest : public EditingTest {
  protected:
    void SetUp() override {
        EditingTest::SetUp();
        // The base SetUp has to come first, as it makes the frame the commands are mapped on.
        // Tests then start on an empty page at about:blank unless they call Use() themselves.
        editing::MapFileCommands(*frame);
        Use(u"", "about:blank");
        frame->ViewTabs()->SetViews(&views);
    }
    void TearDown() override {
        // The frame was given a plain pointer to this fixture's views, so it is taken back while
        // both still exist.
        frame->ViewTabs()->SetViews(nullptr);
        EditingTest::TearDown();
    }
    // A document of `body` loaded from `url`, with the recorders standing in.
    void Use(std::u16string_view body, const char* url) {
        // The new document has to be in place before its address is set and before the browser is
        // built around it. Each call makes new recorders, but they go on writing to the same log.
        UseDocument(body);
        document->put_URL(Bstr(url).get());
        ComPtr<IDispatch> disp;
        document->QueryInterface(IID_PPV_ARGS(disp.put()));
        host::Engine().browser =
            ComPtr<IWebBrowser2>(com::MakeCom<NavigatingBrowser>(disp.get(), &log).get());
        host::Engine().commandTarget =
            ComPtr<IOleCommandTarget>(com::MakeCom<SavingTarget>(&log).get());
    }
    // The message boxes' texts and answers, then what the commands did.
    Log Boxes() {
        Log out;
        for (const ui::ShownMessageBox& b : driver->Boxes())
            out.push_back(b.caption + ": " + b.text + " " + std::to_string(b.result));
        return out;
    }

    // Declared before views, which gets its address, so it is destroyed after it.
    Log log;
    CleaningViews views{&log};
};

// The log entry of a save under a new name: command 71, option 1 and an empty string, not a
// missing argument.
const std::string kSaveAs = "exec 71/1 \"\"";

TEST_F(FileCommandsTest, NewFileLoadsTheEmptyDocumentWithoutAQuestion) {
    // The page has text, which makes opening a file ask first; a new file does not.
    Use(u"<p>unsaved text</p>", "file:///tmp/a.htm");
    Press(32886);
    EXPECT_EQ(log, Log{"navigate about:blank"});
    EXPECT_TRUE(driver->Boxes().empty());
}

TEST_F(FileCommandsTest, OpenUrlPutsHttpInFrontOfAnAddressWithoutOne) {
    // An address is left alone when it has the lower-case scheme anywhere in it, not just at the
    // start, which is why the text beginning with "see" passes unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"example.org", "http://example.org"},
        {"http://example.org/a", "http://example.org/a"},
        {"see https://example.org", "see https://example.org"},
        {"HTTP://example.org", "http://HTTP://example.org"},  // the search minds case
        {"", "about:blank"},                                  // "leave blank to initialize"
    };
    for (auto [typed, address] : cases) EXPECT_EQ(editing::OpenUrlAddress(typed), address);

    driver->Queue({COpenUrlDlg::kTitle, {{COpenUrlDlg::kAddress, std::string("example.org")}}});
    Press(32888);
    // The cancelled dialog has an address typed in as well, so the single log entry shows that the
    // button decides.
    driver->Queue({COpenUrlDlg::kTitle, {{COpenUrlDlg::kAddress, std::string("x")}}, IDCANCEL});
    Press(32888);
    EXPECT_EQ(log, Log{"navigate http://example.org"});
}

TEST_F(FileCommandsTest, OpenFileOnAnEmptyPageGoesStraightToTheFileDialog) {
    driver->Queue({ui::kOpenDialogTitle, {{ui::kFileNameField, std::string("/tmp/page.htm")}}});
    Press(32887);
    EXPECT_TRUE(driver->Boxes().empty());
    EXPECT_EQ(log, Log{"navigate /tmp/page.htm"});
    Press(32887);  // the file dialog cancelled: nothing
    EXPECT_EQ(log, Log{"navigate /tmp/page.htm"});
}

TEST_F(FileCommandsTest, OpenFileOnAPageWithTextAsksToSaveFirst) {
    // With useTidy on, answering yes could bring up a second question before the save.
    frame->Settings().useTidy = 0;
    // Both answers are queued up front because one command runs the question and then the file
    // dialog.
    const auto open = [this](int answer) {
        driver->Queue({host::kEditorCaption, {}, answer});
        driver->Queue({ui::kOpenDialogTitle, {{ui::kFileNameField, std::string("/tmp/b.htm")}}});
        Press(32887);
    };
    Use(u"<p>text</p>", "file:///tmp/a.htm");
    open(IDCANCEL);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(driver->Dialogs(), Log{});  // the file dialog never opened
    open(IDNO);
    EXPECT_EQ(log, Log{"navigate /tmp/b.htm"});
    log.clear();
    open(IDYES);
    EXPECT_EQ(log, (Log{kSaveAs, "navigate /tmp/b.htm"}));
    // The numbers are the buttons' standard values: 2 is IDCANCEL, 7 is IDNO and 6 is IDYES.
    EXPECT_EQ(Boxes(), (Log{"Curat: Save changes in current file? 2",
                            "Curat: Save changes in current file? 7",
                            "Curat: Save changes in current file? 6"}));
}

TEST_F(FileCommandsTest, SaveWritesToALocalFilesOwnAddressAndSavesAsOtherwise) {
    frame->Settings().useTidy = 0;
    // A file address or a plain path is saved in place with command 70, and the argument is the
    // address exactly as the document gives it. The others go to the save under a new name.
    const std::pair<const char*, std::string> cases[] = {
        {"file:///tmp/a.htm", "exec 70/2 \"file:///tmp/a.htm\""},
        {"/tmp/b.htm", "exec 70/2 \"/tmp/b.htm\""},
        {"http://example.org/a.htm", kSaveAs},
        {"https://example.org/a.htm", kSaveAs},
        {"file:///srv/www/a.htm", kSaveAs},  // "www" anywhere counts as the web
        {"about:blank", kSaveAs},
        {"", kSaveAs},
    };
    for (const auto& [url, exec] : cases) {
        Use(u"<p>x</p>", url);
        log.clear();
        Press(32889);
        EXPECT_EQ(log, Log{exec}) << url;
    }
    Press(32841);
    // The first entry is left from the loop's last turn, the page with an empty address; the
    // second comes from the command just pressed.
    EXPECT_EQ(log, (Log{kSaveAs, kSaveAs}));
    EXPECT_TRUE(driver->Boxes().empty());
}

TEST_F(FileCommandsTest, WithUseTidyBothSavesOfferToCleanTheDocumentFirst) {
    Use(u"<p>x</p>", "file:///tmp/a.htm");
    // Each list holds what both commands do in one turn, the plain save first. Yes cleans before
    // each save, no saves without cleaning, and cancel drops the save too. The test relies on
    // useTidy being on by default.
    const std::pair<int, Log> cases[] = {
        {IDYES, {"tidy", "exec 70/2 \"file:///tmp/a.htm\"", "tidy", kSaveAs}},
        {IDNO, {"exec 70/2 \"file:///tmp/a.htm\"", kSaveAs}},
        {IDCANCEL, {}},
    };
    for (const auto& [answer, done] : cases) {
        log.clear();
        driver->Queue({host::kEditorCaption, {}, answer});
        Press(32889);
        driver->Queue({host::kEditorCaption, {}, answer});
        Press(32841);
        EXPECT_EQ(log, done) << answer;
    }
    // Three answers for two commands each make six questions.
    ASSERT_EQ(driver->Boxes().size(), 6u);
    EXPECT_EQ(driver->Boxes()[0].text, "Apply TIDY changes for current file?");
    EXPECT_EQ(driver->Boxes()[0].type, MB_YESNOCANCEL);
}

TEST_F(FileCommandsTest, NothingBeforeTheEngineIsReady) {
    host::ClearEngine();
    // Press() also asserts that the command is routed, so the commands are still handled here but
    // have no effect.
    for (unsigned id : {32886u, 32887u, 32888u, 32889u, 32841u}) Press(id);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(driver->Boxes().empty());
    EXPECT_TRUE(driver->Dialogs().empty());
}

TEST_F(FileCommandsTest, ScreenshotOfTheOpenUrlDialog) {
    driver->TakePictures(true);
    driver->NameNext("Open-URL");
    driver->Queue({COpenUrlDlg::kTitle, {}, IDCANCEL});
    Press(32888);
    EXPECT_EQ(driver->saved.size(), 1u);
}

}  // namespace
