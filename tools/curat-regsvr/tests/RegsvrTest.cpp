// curat-regsvr as a user runs it on the test module: exit codes, what it
// prints and what lands in the registry file.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/Paths.h"
#include "platform/registry/RegFile.h"
#include "platform/registry/tests/TempRegistry.h"
#include "tools/testing/RunTool.h"
#include "tools/curat-regsvr/RegistryDiff.h"

namespace {

using tooltest::Result;

class Regsvr : public ::testing::Test {
  protected:
    Result Run(const std::string& args, const std::string& env = "") {
        registry::Reset();  // the tool is another process on the same file
        // env stands in front of the command, so the shell applies a NAME=value there to this one
        // run only. The temporary folder also receives the captured out and err files.
        return tooltest::Run(env + " " + CURAT_REGSVR_TOOL + " " + args, temp_.folder());
    }
    bool Registered() {
        registry::Reset();
        HKEY k;
        if (RegOpenKey(HKEY_CLASSES_ROOT, "CuratTest.Tally", &k) != ERROR_SUCCESS) return false;
        RegCloseKey(k);
        return true;
    }
    TempRegistry temp_;
    const std::string module_ = CURAT_TESTMODULE_PATH;
};

TEST_F(Regsvr, RegistersShowsTheChangesAndUnregisters) {
    Result r = Run(module_);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("DllRegisterServer in " + module_ + " succeeded."), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("+ [HKEY_CLASSES_ROOT\\CuratTest.Tally]\n"), std::string::npos) << r.out;
    // Matching from the end of the key name avoids spelling out the class's full key. The tool
    // resolves the module path before loading it, so this holds only while module_ is already
    // absolute and free of symbolic links.
    EXPECT_NE(r.out.find("InprocServer32] @=\"" + module_ + "\""), std::string::npos) << r.out;
    // A first registration only adds entries, so no removal line may appear.
    EXPECT_EQ(r.out.find("- "), std::string::npos) << r.out;
    EXPECT_TRUE(Registered());

    r = Run(module_);  // again: the same entries, nothing to show
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("No change under HKEY_CLASSES_ROOT."), std::string::npos) << r.out;

    r = Run("-u " + module_);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("DllUnregisterServer in " + module_ + " succeeded."), std::string::npos);
    EXPECT_NE(r.out.find("- [HKEY_CLASSES_ROOT\\CuratTest.Tally]\n"), std::string::npos) << r.out;
    EXPECT_FALSE(Registered());
}

TEST_F(Regsvr, BadArgumentsAndBadModulesExitTwo) {
    // This file exists but is no library, so it gets past the missing-file case and fails at
    // loading.
    const std::string text = temp_.folder() + "/notes.so";
    std::ofstream(text) << "not a shared library";
    // A real shared library without the exports: the C math library we run with.
    std::string libm;
    // Each line of this Linux file describes one mapping of the running process and ends with the
    // mapped file's path, so the text from the first slash on is the library's path.
    std::ifstream maps("/proc/self/maps");
    for (std::string line; libm.empty() && std::getline(maps, line);)
        if (size_t at = line.find("/libm.so"); at != std::string::npos)
            libm = line.substr(line.find('/'));
    // Stops here if no mapping matched, since an empty libm would turn the last two cases into
    // usage errors.
    ASSERT_NE(libm.find("libm"), std::string::npos) << libm;
    struct Case {
        std::string args, err;
    } cases[] = {
        {"", "usage: curat-regsvr"},
        {"-x " + module_, "usage: curat-regsvr"},
        {module_ + " " + module_, "usage: curat-regsvr"},
        {"-u", "usage: curat-regsvr"},
        {temp_.folder() + "/missing.so", "no such file"},
        {text, "cannot load"},
        {libm, "has no DllRegisterServer"},
        {"-u " + libm, "has no DllUnregisterServer"},
    };
    // Each err is just a fragment to find in stderr. Stdout must stay empty because the tool
    // prints there only after the export has succeeded.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Result r = Run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    EXPECT_FALSE(Registered());
}

TEST_F(Regsvr, FailingRegistrationExitsOne) {
    // A registry that cannot be opened: the module's DllRegisterServer fails.
    std::ofstream(temp_.folder() + "/notes") << "a file where a folder should be";
    // A path that runs through a plain file cannot be opened. The module itself still loads and
    // has its export, so the status is 1 and not 2. The check on 0x8007, the prefix of HRESULTs
    // that wrap a Win32 error, leaves the exact error code open.
    Result r = Run(module_, "CURAT_REGISTRY=" + temp_.folder() + "/notes/registry.db");
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE(r.err.find("DllRegisterServer in " + module_ + " failed: 0x8007"), std::string::npos)
        << r.err;
}

// Needs no fixture, as Entries works on text alone. The header and the blank line yield no
// entries.
TEST(RegistryDiffEntries, JoinsContinuedHexLines) {
    const std::string text = std::string(registry::kRegFileHeader) +
                             "\n\n[HKEY_CLASSES_ROOT\\A]\n@=\"x\"\n\"Bin\"=hex:01,02,\\\n  03\n";
    EXPECT_EQ(RegistryDiff::Entries(text),
              (std::vector<std::string>{"[HKEY_CLASSES_ROOT\\A]", "[HKEY_CLASSES_ROOT\\A] @=\"x\"",
                                        "[HKEY_CLASSES_ROOT\\A] \"Bin\"=hex:01,02,03"}));
}

}  // namespace
