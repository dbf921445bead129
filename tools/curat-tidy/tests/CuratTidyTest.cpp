/*
 * Runs the built tool as a separate process and checks its exit status, standard output and
 * standard error. The fixture makes a fresh folder for each test; a run leaves its two capture
 * files there, beside any page the test writes. Run returns their contents as strings, so earlier
 * results stay valid when the next run overwrites the files.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "tools/testing/RunTool.h"

namespace {

class CuratTidy : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            std::filesystem::temp_directory_path().string() + "/curat-tidy-tool-XXXXXX";
        // mkdtemp fills in the X's within pattern itself, so folder_ is taken from pattern after
        // the call.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    // The shell gets args as it stands: blanks split it into arguments, and an empty string gives
    // the tool none.
    tooltest::Result Run(const std::string& args) {
        return tooltest::Run(std::string(CURAT_TIDY_TOOL) + " " + args, folder_);
    }
    std::string Data(const char* name) { return std::string(CURAT_TIDY_TESTDATA) + "/" + name; }
    std::string folder_;
};

TEST_F(CuratTidy, ExitStatusSaysCleanWarningsErrorsOrUnreadable) {
    tooltest::Result clean = Run(Data("clean.htm"));
    EXPECT_EQ(clean.status, 0) << clean.err;
    // The cleaner leaves an ampersand before a blank bare; é is written for
    // the ascii output.
    EXPECT_NE(clean.out.find("<P>Nothing to fix & caf&eacute;</P>\r\n"), std::string::npos)
        << clean.out;
    EXPECT_EQ(clean.err.find("Warning:"), std::string::npos) << clean.err;
    EXPECT_EQ(clean.err.find("Error:"), std::string::npos) << clean.err;

    // A file without a document type: one warning, and the cleaned page.
    std::string page = folder_ + "/page.htm";
    // The temporary stream closes at the end of this statement, so the page is written out before
    // the tool starts.
    std::ofstream(page) << "<p>one";
    tooltest::Result warned = Run(page);
    EXPECT_EQ(warned.status, 1);
    EXPECT_EQ(warned.err.rfind("line 1 column 1 - Warning: missing <!DOCTYPE> declaration\n", 0),
              0u)
        << warned.err;
    EXPECT_NE(warned.out.find("<P>one</P>"), std::string::npos);

    tooltest::Result broken = Run(std::string(CURAT_SOURCE_TESTDATA) + "/errors.htm");
    EXPECT_EQ(broken.status, 2);
    EXPECT_EQ(broken.out, "");
    EXPECT_NE(broken.err.find("line 4 column 8 - Error: <bogus> is not recognized!\n"),
              std::string::npos)
        << broken.err;

    // The missing path fails in stat, while the folder passes stat and is then turned down as a
    // directory.
    for (const std::string& unreadable : {folder_ + "/missing.htm", folder_}) {
        tooltest::Result r = Run(unreadable);
        EXPECT_EQ(r.status, 3) << unreadable;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("cannot read"), std::string::npos) << r.err;
    }
    EXPECT_EQ(Run("").status, 4);
    EXPECT_EQ(Run("--bogus " + Data("clean.htm")).status, 4);
}

TEST_F(CuratTidy, WordsAreThePlainTextOfTheEnginesDocument) {
    tooltest::Result r = Run("--words " + Data("clean.htm"));
    EXPECT_EQ(r.status, 0) << r.err;
    // The engine writes & as &amp;, which the extraction blanks; the script
    // is gone.
    EXPECT_EQ(r.out, " Clean Nothing to fix caf\xC3\xA9 \n");
    // The tool reads the file before it chooses the mode, so --words gives 3 here as well.
    EXPECT_EQ(Run("--words " + folder_ + "/missing.htm").status, 3);
}

}  // namespace
