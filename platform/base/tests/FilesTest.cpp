/*
 * Checks the file, path and tick helpers against the real file system, environment and clock.
 * Names carry the process id so that parallel runs don't collide, and each test unlinks what it
 * made.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/Paths.h"
#include "platform/base/TempFile.h"
#include "platform/base/Tick.h"

TEST(Files, TempFolderHonoursTmpdirAndEndsInSlash) {
    const char* old = getenv("TMPDIR");
    // Copied before the first setenv, which may invalidate the pointer getenv returned.
    const std::string saved = old ? old : "";
    setenv("TMPDIR", "/var/tmp", 1);
    EXPECT_EQ(base::TempFolder(), "/var/tmp/");
    // An empty TMPDIR counts as unset, so the fallback is /tmp/ and not a bare slash.
    setenv("TMPDIR", "", 1);
    EXPECT_EQ(base::TempFolder(), "/tmp/");
    // The environment belongs to the whole process, and the other tests call TempFolder too.
    if (old) setenv("TMPDIR", saved.c_str(), 1);
    else unsetenv("TMPDIR");
}

TEST(Files, ExclusiveCreationRefusesExistingFilesAndLinks) {
    const std::string dir = base::TempFolder();
    const std::string path = dir + "curat-base-test-" + std::to_string(getpid());
    // Clears a leftover from an earlier run with the same process id, which would make the first
    // creation fail.
    unlink(path.c_str());
    ASSERT_TRUE(base::WriteFileExclusive(path, "first"));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(base::WriteFileExclusive(path, "second"));  // exists: refused

    const std::string link = path + ".lnk";
    unlink(link.c_str());
    // The link dangles on purpose: had creation followed it, the target would now exist, which the
    // stat below rules out.
    ASSERT_EQ(symlink((path + ".target").c_str(), link.c_str()), 0);
    EXPECT_LT(base::CreateFileExclusive(link), 0);  // a planted link is not followed
    struct stat target {};
    EXPECT_NE(stat((path + ".target").c_str(), &target), 0);
    unlink(link.c_str());
    unlink(path.c_str());
}

TEST(Files, TempFileGetsAFreshNameWhenTaken) {
    const std::string stem = "curat-stem-" + std::to_string(getpid());
    int fd1 = -1, fd2 = -1;
    const std::string a = base::CreateTempFile(stem, ".htm", &fd1);
    // The first file still exists here, so the same stem and extension must yield another name.
    const std::string b = base::CreateTempFile(stem, ".htm", &fd2);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(a, base::TempFolder() + stem + ".htm");
    EXPECT_NE(a, b);
    close(fd1);
    close(fd2);
    unlink(a.c_str());
    unlink(b.c_str());
}

TEST(Files, ModulePathIsAbsoluteAndTickAdvances) {
    const std::string self = base::ModulePath(reinterpret_cast<const void*>(&base::TempFolder));
    ASSERT_FALSE(self.empty());
    EXPECT_EQ(self[0], '/');
    EXPECT_EQ(base::FolderOf("/a/b/c.so"), "/a/b/");
    EXPECT_EQ(base::FolderOf("c.so"), "");
    const uint32_t t0 = GetTickCount();
    usleep(20000);
    const uint32_t dt = GetTickCount() - t0;  // unsigned subtraction survives a wrap
    // The sleep is 20 ms; 15 leaves room for a coarse tick and 5000 for a busy machine.
    EXPECT_GE(dt, 15u);
    EXPECT_LT(dt, 5000u);
}
