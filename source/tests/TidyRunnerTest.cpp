/*
 * These tests run the real cleaner on fixture pages and on markup held in memory, and check the
 * output, the messages and the traces left on disk and in the registry. Results collect in one
 * object shared by the runners: tests that call Run directly clear it first, while RunTidyOnMarkup
 * starts from empty results by itself. That function writes the markup to a temporary file, hands
 * its path to the runner's virtual Run and deletes it afterwards, which lets a derived runner
 * inspect the file in between. The fixture redirects the temporary folder and the registry through
 * environment variables, so the order of its steps matters.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/base/Paths.h"
#include "platform/registry/Registry.h"
#include "source/TidyFileRun.h"
#include "source/TidyRunner.h"

namespace {

namespace fs = std::filesystem;

std::string Fixture(const char* name) {
    return std::string(CURAT_SOURCE_TESTDATA) + "/" + name;
}

// Binary mode keeps carriage returns as they are, which the line-end checks depend on. A file that
// cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Keeps the messages that begin with a source position, in their original order. The search is
// anchored at position 0, so "line " further along in a summary does not count.
std::vector<std::string> Findings(const std::vector<std::string>& messages) {
    std::vector<std::string> lines;
    for (const std::string& m : messages)
        if (m.rfind("line ", 0) == 0) lines.push_back(m);
    return lines;
}

// A temporary folder and a registry of the test's own, and the editor's
// options as a new editor has them.
class TidyRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and the
        // finished name is in pattern only after the call.
        std::string pattern = base::TempFolder() + "curat-tidy-test-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder_ = pattern;
        // The old TMPDIR must be saved before it is overwritten. The registry is reset only after
        // its variable points into the new folder, so that later use goes to the test's own file.
        oldTmp_ = getenv("TMPDIR") ? getenv("TMPDIR") : "";
        setenv("TMPDIR", folder_.c_str(), 1);
        setenv("CURAT_REGISTRY", (folder_ + "/registry.db").c_str(), 1);
        registry::Reset();
        ResetTidyOptions(runner_);
    }
    void TearDown() override {
        // The registry is reset while its folder still exists, and the folder goes last. An empty
        // oldTmp_ stands for a variable that was not set, so it is removed again instead of being
        // set to nothing.
        registry::Reset();
        unsetenv("CURAT_REGISTRY");
        if (oldTmp_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", oldTmp_.c_str(), 1);
        fs::remove_all(folder_);
    }
    // Files left in the temporary folder, registry files aside.
    std::vector<std::string> Leftovers() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename();
            // The prefix test also passes over companion files whose names merely start with
            // registry.db. Sorting follows because a directory is listed in no particular order.
            if (name.rfind("registry.db", 0) != 0) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string RecordedSourceFile() {
        HKEY key = nullptr;
        // A nonzero return means failure. The two marker texts cannot be mistaken for a temporary
        // path, and they tell a failed comparison's reader whether the key or just the value was
        // absent.
        if (RegOpenKey(HKEY_CURRENT_USER, kTidySourceFileKey, &key)) return "<no key>";
        std::string value;
        const LONG rc = registry::GetString(key, kTidySourceFileValue, &value);
        RegCloseKey(key);
        return rc ? "<no value>" : value;
    }

    TidyRunner runner_;
    // This refers to shared results, not a copy, so it shows what any runner in the test produced,
    // including a WatchingRunner.
    TidyResults& results_ = TidyRunner::Results();
    std::string folder_, oldTmp_;
};

TEST_F(TidyRun, ARealPageComesBackCleanedWithItsReportInOrder) {
    runner_.ClearResults();
    runner_.Run(Fixture("page.htm").c_str(), nullptr);
    const std::string& out = results_.output;
    EXPECT_NE(out.find("<H1>Release notes</H1>\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("<LI>Faster start-up</LI>"), std::string::npos) << out;
    EXPECT_NE(out.find("<A HREF=\"changes.html\">"), std::string::npos) << out;
    EXPECT_EQ(out.find("generator"), std::string::npos) << "tidy-mark is off";
    // The first line feed must directly follow the first carriage return. An output with no line
    // feed fails too, since npos and npos + 1 differ. The loop then checks the remaining line
    // ends.
    EXPECT_EQ(out.find("\n"), out.find("\r\n") + 1);
    for (size_t at = out.find('\n'); at != std::string::npos; at = out.find('\n', at + 1))
        ASSERT_EQ(out[at - 1], '\r') << "at " << at;
    // This looks at capacity, not length: the buffer must have room for one and a half times the
    // input, so a page of 1001 bytes calls for at least 1501.
    EXPECT_GE(out.capacity(), fs::file_size(Fixture("page.htm")) * 3 / 2);
    EXPECT_EQ(
        Findings(results_.messages),
        (std::vector<std::string>{"line 11 column 1 - Info: missing optional end tag </li>",
                                  "line 14 column 1 - Warning: <img> lacks \"alt\" attribute"}));
    EXPECT_EQ(results_.messages[2],
              "Info: Doctype given is \"-//W3C//DTD HTML 4.01 Transitional//EN\"");
    EXPECT_NE(std::find(results_.messages.begin(), results_.messages.end(),
                        "Tidy found 1 warning and 0 errors!"),
              results_.messages.end());
    EXPECT_EQ(results_.warnings, 1);
    EXPECT_EQ(results_.errors, 0);
    EXPECT_EQ(results_.pendingLine, "");
}

TEST_F(TidyRun, ADocumentWithErrorsGivesNoOutputAndItsErrorLines) {
    runner_.ClearResults();
    runner_.Run(Fixture("errors.htm").c_str(), nullptr);
    EXPECT_EQ(results_.output, "");
    std::vector<std::string> errors;
    // Findings also carry warnings and notes with a position, so the error lines are picked out
    // before the exact comparison.
    for (const std::string& line : Findings(results_.messages))
        if (line.find("Error:") != std::string::npos) errors.push_back(line);
    EXPECT_EQ(errors,
              (std::vector<std::string>{"line 4 column 8 - Error: <bogus> is not recognized!",
                                        "line 5 column 10 - Error: <wrong> is not recognized!"}));
    EXPECT_EQ(results_.errors, 2);
    // Multi-line notes arrive as one entry per line, none glued to the next.
    EXPECT_NE(std::find(results_.messages.begin(), results_.messages.end(),
                        "This document has errors that must be fixed before"),
              results_.messages.end());

    // Declared tags make the same document clean, for that run only.
    runner_.SetTagList(kTidyInlineTags, "bogus, wrong");
    // Clearing before each run keeps the previous run's output and messages out of the checks that
    // follow.
    runner_.ClearResults();
    runner_.Run(Fixture("errors.htm").c_str(), nullptr);
    EXPECT_EQ(results_.errors, 0);
    EXPECT_NE(results_.output.find("<BOGUS>two</BOGUS>"), std::string::npos) << results_.output;
    runner_.SetTagList(kTidyInlineTags, "");
    runner_.ClearResults();
    runner_.Run(Fixture("errors.htm").c_str(), nullptr);
    EXPECT_EQ(results_.errors, 2);
    EXPECT_EQ(results_.output, "");
}

TEST_F(TidyRun, UnicodeTextSurvivesWhateverTheOutputEncoding) {
    const std::string markup =
        "<html><head><title>t</title></head><body><p>\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD</p></body></"
        "html>";
    RunTidyOnMarkup(runner_, markup);
    // After a reset the output is ascii, so characters beyond it must leave as named or numbered
    // references. With utf8 chosen below, the same input has to come out with its original bytes.
    EXPECT_NE(results_.output.find("&eacute;&euro;&#20013;"), std::string::npos) << results_.output;
    TidyOptions::Current().SetEncodingChoice(3);  // utf8
    RunTidyOnMarkup(runner_, markup);
    EXPECT_NE(results_.output.find("\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD"), std::string::npos)
        << results_.output;
}

TEST_F(TidyRun, TheSinksCaptureLinesAndWidenLineFeeds) {
    runner_.ClearResults();
    // A message may arrive in pieces. They are joined until a piece ends in a line feed, which
    // closes the entry; a line feed inside a piece is dropped, so "two\nparts\n" becomes
    // "twoparts". Text without a closing line feed waits in pendingLine.
    TidyRunner::MessageSink(stderr, "line 1 column 2 - ");
    TidyRunner::MessageSink(stderr, "Warning: x\n");
    TidyRunner::MessageSink(stderr, "two\nparts\n");
    TidyRunner::MessageSink(stderr, "pending");
    EXPECT_EQ(results_.messages,
              (std::vector<std::string>{"line 1 column 2 - Warning: x", "twoparts"}));
    EXPECT_EQ(results_.pendingLine, "pending");
    for (char c : std::string("a\nb")) TidyRunner::CharacterSink(c, stdout);
    EXPECT_EQ(results_.output, "a\r\nb");
    const std::string other = folder_ + "/other";
    // Only characters meant for stdout are captured and widened. On another stream the line feed
    // stays a single byte and the captured output does not change. The file is closed before it is
    // read, so that buffered text has reached it.
    FILE* f = fopen(other.c_str(), "w");
    TidyRunner::CharacterSink('\n', f);
    fclose(f);
    EXPECT_EQ(ReadFile(other), "\n");
    EXPECT_EQ(results_.output, "a\r\nb");
    runner_.ClearResults();
    EXPECT_TRUE(results_.messages.empty() && results_.pendingLine.empty() &&
                results_.output.empty());

    TidyRunner::TagNameSink(kTidyPreTags, "listing");
    TidyRunner::TagNameSink(kTidyPreTags, "xmp");
    EXPECT_EQ(TidyRunner::DefinedTags(kTidyPreTags), "listing, xmp");
}

// Looks at the temporary file while the cleaner has it.
class WatchingRunner : public TidyRunner {
  public:
    void Run(const char* input, const char* output) override {
        struct stat st {};
        // lstat describes the path itself, so a link would show its own mode and not its target's.
        // The mask drops the file type and leaves the permission bits; a failed call leaves 0,
        // which no check expects.
        seenMode = lstat(input, &st) == 0 ? (st.st_mode & 07777) : 0;
        seenContent = ReadFile(input);
        seenPath = input;
        TidyRunner::Run(input, output);
        // The throw comes after the real run, so there is output in the shared results for the
        // caller to discard.
        if (throwAfter) throw std::bad_alloc();
    }
    unsigned seenMode = 0;
    std::string seenContent, seenPath;
    bool throwAfter = false;
};

TEST_F(TidyRun, TheTemporaryFileIsPrivateFreshAndDeleted) {
    WatchingRunner runner;
    const std::string markup = "<html><head><title>t</title></head><body><p>x</p></body></html>";
    // Someone placed a file and a link at the names this tick gives first.
    const std::string planted = folder_ + "/1000.htm";
    std::ofstream(planted) << "not yours";
    // The link's target does not exist. Opening the link for writing would create it, which is why
    // the test later checks that the target is still absent.
    fs::create_symlink(folder_ + "/target", folder_ + "/1001.htm");
    // The third argument is the tick the name is made from. 1000 is taken by a file and 1001 by
    // the link, so the search moves on to 1002.
    TidyFileRun run = RunTidyOnMarkup(runner, markup, 1000);
    EXPECT_EQ(run.path, folder_ + "/1002.htm");
    EXPECT_EQ(runner.seenPath, run.path);
    EXPECT_EQ(runner.seenMode, 0600u);
    EXPECT_EQ(runner.seenContent, markup);
    EXPECT_FALSE(run.raisedException);
    EXPECT_NE(results_.output.find("<P>x</P>"), std::string::npos);
    EXPECT_EQ(RecordedSourceFile(), run.path);
    EXPECT_EQ(ReadFile(planted), "not yours");
    EXPECT_FALSE(fs::exists(folder_ + "/target"));
    EXPECT_EQ(Leftovers(), (std::vector<std::string>{"1000.htm", "1001.htm"}));

    // After about 24.8 days of uptime the name is negative.
    run = RunTidyOnMarkup(runner, markup, 0x80000000u);
    // The tick is written as a signed 32-bit number: 0x80000000 is 2147483648 unsigned and
    // -2147483648 signed.
    EXPECT_EQ(run.path, folder_ + "/-2147483648.htm");
    EXPECT_EQ(RecordedSourceFile(), run.path);
}

TEST_F(TidyRun, AnExceptionDiscardsWhatTheCleanerWrote) {
    WatchingRunner runner;
    runner.throwAfter = true;
    TidyFileRun run = RunTidyOnMarkup(runner, "<p>x</p>", 7);
    EXPECT_TRUE(run.raisedException);
    EXPECT_EQ(results_.output, "");
    // Only the output is thrown away. The messages stay for the report, and the temporary file is
    // deleted on this path as well.
    EXPECT_FALSE(results_.messages.empty());
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

TEST_F(TidyRun, AnUnwritableRegistryOrFolderStillEndsInAnAnswer) {
    // A registry path whose folder is a file: nothing can be recorded.
    std::ofstream(folder_ + "/blocker") << "x";
    setenv("CURAT_REGISTRY", (folder_ + "/blocker/registry.db").c_str(), 1);
    registry::Reset();
    WatchingRunner runner;
    TidyFileRun run = RunTidyOnMarkup(runner, "<p>x</p>", 8);
    // Failing to record the path in the registry does not stop the run: the file is made and the
    // page is cleaned.
    EXPECT_FALSE(run.path.empty());
    EXPECT_NE(results_.output.find("<P>x</P>"), std::string::npos);

    // No temporary folder at all: the cleaner is not run on a name we did
    // not make, and the report says the file could not be opened.
    setenv("TMPDIR", (folder_ + "/missing").c_str(), 1);
    // The earlier run filled seenPath, so it is emptied here; if it is still empty afterwards, Run
    // was not called.
    runner.seenPath.clear();
    run = RunTidyOnMarkup(runner, "<p>x</p>", 9);
    EXPECT_EQ(run.path, "");
    EXPECT_EQ(runner.seenPath, "");
    EXPECT_EQ(results_.output, "");
    // Exactly one message is expected, so nothing from the previous run may remain. The name in it
    // comes from the tick, 9.
    EXPECT_EQ(results_.messages,
              (std::vector<std::string>{"Can't open \"" + folder_ + "/missing/9.htm\""}));
}

}  // namespace
