// curat-reg as a user runs it: exit codes, messages and what lands in the
// registry file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/registry/Registry.h"
#include "platform/registry/tests/TempRegistry.h"
#include "tools/testing/RunTool.h"

namespace {

using tooltest::Result;

class CuratReg : public ::testing::Test {
  protected:
    // Runs the tool with `args` (already quoted for the shell) on the test's registry.
    Result Run(const std::string& args) {
        // Drops this process's registry state before the tool opens the file.
        registry::Reset();  // the tool is another process on the same file
        return tooltest::Run(std::string(CURAT_REG_TOOL) + " " + args, temp_.folder());
    }
    // Binary mode keeps line endings exactly as given. The temporary stream closes at the end of
    // its statement, so the text is on disk before the path is returned.
    std::string File(const std::string& name, const std::string& text) {
        const std::string path = temp_.folder() + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    TempRegistry temp_;
};

TEST_F(CuratReg, BadArgumentsExitTwo) {
    // The shell halves the backslashes left after C++ unescaping, so the delete case reaches the
    // tool as HKCU\a\\b, a path with an empty component.
    for (const char* args : {"", "export", "export HKCU a", "list HKCU", "export HKLM\\\\Software",
                             "delete HKCU\\\\a\\\\\\\\b", "export Software"}) {
        SCOPED_TRACE(args);
        const Result r = Run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("usage: curat-reg"), std::string::npos) << r.err;
        // A single newline means the complaint and the usage text share one line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
        EXPECT_TRUE(r.out.empty());
    }
}

TEST_F(CuratReg, ImportExportDelete) {
    const std::string file = File("good.reg",
                                  "Windows Registry Editor Version 5.00\r\n\r\n"
                                  "[HKEY_CLASSES_ROOT\\Curat.Curator]\r\n@=\"Curator Class\"\r\n"
                                  "[HKEY_CLASSES_ROOT\\Curat.Curator\\CurVer]\r\n"
                                  "@=\"Curat.Curator.1\"\r\n");
    Result r = Run("import " + file);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    const std::string expected =
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_CLASSES_ROOT\\Curat.Curator]\n@=\"Curator Class\"\n\n"
        "[HKEY_CLASSES_ROOT\\Curat.Curator\\CurVer]\n@=\"Curat.Curator.1\"\n\n";
    // The lookup ignores case, yet the output shows the key as it was stored. The import used
    // CRLF, while the export is expected with plain LF.
    r = Run("export HKCR\\\\curat.curator");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, expected);

    // An export is an import file: delete, re-import, same export.
    const std::string saved = File("saved.reg", r.out);
    // Deletes through HKCU\Software\Classes what was imported under HKEY_CLASSES_ROOT, so both
    // names must lead to the same key.
    EXPECT_EQ(Run("delete HKEY_CURRENT_USER\\\\Software\\\\Classes\\\\Curat.Curator").status, 0);
    r = Run("export HKCR\\\\Curat.Curator");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "curat-reg: HKCR\\Curat.Curator: key not found\n");
    EXPECT_EQ(Run("import " + saved).status, 0);
    EXPECT_EQ(Run("export HKEY_CLASSES_ROOT\\\\Curat.Curator").out, expected);

    r = Run("delete HKCR\\\\Nothing");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "curat-reg: HKCR\\Nothing: key not found\n");
    // HKCU parses as a valid key with an empty subkey, so the refusal comes from Delete with
    // status 1, not from the argument check with status 2.
    r = Run("delete HKCU");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("root key cannot be deleted"), std::string::npos);
}

TEST_F(CuratReg, FailedImportNamesTheLineAndChangesNothing) {
    ASSERT_EQ(Run("import " + File("first.reg", "REGEDIT4\n[HKCU\\Keep]\n\"v\"=\"old\"\n")).status,
              0);
    const std::string before = Run("export HKCU").out;
    const std::string bad = File("bad.reg",
                                 "REGEDIT4\n[-HKCU\\Keep]\n[HKCU\\New]\n\"a\"=\"1\"\n"
                                 "\"b\"=dword:xyz\n");
    Result r = Run("import " + bad);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "curat-reg: " + bad + ":5: dword: needs 1 to 8 hex digits\n");
    // Comparing full exports catches both a lost Keep and a leftover New.
    EXPECT_EQ(Run("export HKCU").out, before);

    r = Run("import " + temp_.folder() + "/missing.reg");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("missing.reg: cannot open"), std::string::npos);
}

TEST_F(CuratReg, DamagedDatabaseIsAOneLineFailure) {
    // Overwrites the database with 4096 'x' bytes, so that a read and a delete must both report
    // the damage and exit with 1.
    std::ofstream(temp_.path(), std::ios::binary) << std::string(4096, 'x');
    for (const char* args : {"export HKCU", "delete HKCU\\\\a"}) {
        const Result r = Run(args);
        EXPECT_EQ(r.status, 1) << args;
        EXPECT_NE(r.err.find("is not a registry"), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    }
}

}  // namespace
