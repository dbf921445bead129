// pixmeld-render's command line as a user meets it: help, complaints and
// their exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tools/testing/RunTool.h"

namespace {

// Just the start of the usage text, so the tests do not depend on its list of options.
const std::string kUsage = "usage: pixmeld-render IN.emf OUT.bmp|OUT.png";

// Each test has its own folder for the captured output: ctest runs them side
// by side.
tooltest::Result RunTool(const std::string& args) {
    // The folder is named after the running test, so this must be called from within a test body.
    const std::string folder = ::testing::TempDir() + "pixmeld-render-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(folder);
    return tooltest::Run(std::string(PIXMELD_RENDER_TOOL) + " " + args, folder);
}

// Help wins after file names and also before a rectangle that would be refused, because parsing
// stops there. The text goes to standard output, while complaints go to standard error.
TEST(PixmeldRender, HelpPrintsTheUsageAndSucceeds) {
    for (const char* args : {"--help", "-h", "in.emf out.bmp --help", "-h --dst 1,2"}) {
        SCOPED_TRACE(args);
        const tooltest::Result r = RunTool(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out.rfind(kUsage, 0), 0u) << r.out;
        EXPECT_TRUE(r.err.empty()) << r.err;
    }
}

TEST(PixmeldRender, BadArgumentsExitTwoWithOneLine) {
    struct Case {
        const char* args;
        const char* says;
    };
    // All but the last case fail while the arguments are parsed, so in.emf need not exist.
    // 0x1000000 is one above the highest colour, 0xFFFFFF. The last case parses well and fails
    // when the input is opened.
    const Case cases[] = {
        {"", "usage: pixmeld-render"},
        {"in.emf", "usage: pixmeld-render"},
        {"in.emf out.bmp --dst", "missing value after --dst"},
        {"in.emf out.bmp --dst 1,2,3", "bad rectangle for --dst"},
        {"in.emf out.bmp --bg 0x1000000", "bad colour for --bg"},
        {"in.emf out.bmp --frobnicate 1", "unknown option --frobnicate"},
        {"in.emf out.bmp --frobnicate", "unknown option --frobnicate"},
        {"in.emf out.gif", "output must end in .bmp or .png"},
        {"/nonexistent/in.emf out.bmp", "cannot read /nonexistent/in.emf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const tooltest::Result r = RunTool(c.args);
        EXPECT_EQ(r.status, 2);
        // Searched for anywhere in the text, since the tool puts its own name before the
        // complaint.
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
        EXPECT_TRUE(r.out.empty());
    }
}

}  // namespace
