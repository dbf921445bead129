/*
 * Runs the registry calls against a real database file and checks results, error codes and what
 * survives a reload. Cases built on the fixture start with an empty database; they create or open
 * keys, write and read through the handles or the registry:: helpers, and close them. Where a case
 * must see what reached the file, or must cut off an open transaction, it calls registry::Reset()
 * partway. The location test at the end stands outside the fixture and holds its own TempRegistry,
 * because it rewrites the environment variables that choose the path.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/registry/Registry.h"
#include "platform/registry/tests/TempRegistry.h"

namespace {

// GoogleTest builds a new fixture object for each test, so temp_ points CURAT_REGISTRY at an empty
// database before the body runs and removes the folder after it. The variable belongs to the whole
// process, so two of these tests cannot share a process at the same time.
class Registry : public ::testing::Test {
  protected:
    TempRegistry temp_;
};

// Counts up from index 0 and stops at the first result other than ERROR_SUCCESS. A failure such as
// a deleted key therefore looks like a short or empty list, which is why callers compare the whole
// result.
std::vector<std::string> SubkeyNames(HKEY key) {
    std::vector<std::string> names;
    std::string name;
    for (DWORD i = 0; RegEnumKey(key, i, &name) == ERROR_SUCCESS; ++i) names.push_back(name);
    return names;
}

// Stops as SubkeyNames does. The two null pointers skip type and data, as only the names are
// wanted.
std::vector<std::string> ValueNames(HKEY key) {
    std::vector<std::string> names;
    std::string name;
    for (DWORD i = 0; RegEnumValue(key, i, &name, nullptr, nullptr) == ERROR_SUCCESS; ++i)
        names.push_back(name);
    return names;
}

// Copies exactly the length of the view, so a NUL counts only when the view includes it:
// Bytes("hello") has 5 bytes, while a view of length 6 over the same literal has 6.
std::vector<BYTE> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST_F(Registry, ValuesComeBackAsStored) {
    // Four different bytes, so a value returned in another byte order cannot compare equal.
    const DWORD dword = 0x12345678;
    // The two byte lists differ only for strings stored without a terminator, which gain one on
    // reading: 5 bytes of "hello" come back as 6, the 11 bytes of the UTF-8 text as 12, and an
    // empty string as a single zero. Dword and binary data must return byte for byte, with inner
    // zeros kept and nothing added.
    struct Case {
        const char* label;
        DWORD type;
        std::vector<BYTE> written;
        std::vector<BYTE> read;  // what RegQueryValue hands back
    } cases[] = {
        {"string with its NUL", REG_SZ, Bytes(std::string_view("hello", 6)),
         Bytes(std::string_view("hello", 6))},
        {"string without NUL", REG_SZ, Bytes("hello"), Bytes(std::string_view("hello", 6))},
        {"empty string", REG_SZ, {}, {0}},
        {"UTF-8 string", REG_SZ,
         Bytes("Gr\xC3\xBC\xC3\x9F"
               "e \xE2\x82\xAC"),
         Bytes(std::string_view("Gr\xC3\xBC\xC3\x9F"
                                "e \xE2\x82\xAC",
                                12))},
        {"dword", REG_DWORD, Bytes(std::string_view(reinterpret_cast<const char*>(&dword), 4)),
         Bytes(std::string_view(reinterpret_cast<const char*>(&dword), 4))},
        {"binary with zeros", REG_BINARY, {0, 1, 0, 255}, {0, 1, 0, 255}},
        {"empty binary", REG_BINARY, {}, {}},
    };
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Curat\\Curator", &key), ERROR_SUCCESS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(RegSetValue(key, c.label, c.type, c.written.data(),
                              static_cast<DWORD>(c.written.size())),
                  ERROR_SUCCESS);
        registry::Reset();  // read back from the file, not from a cache
        DWORD type = REG_NONE, size = 0;
        // A null buffer asks for type and size alone. The handle was opened before the reset, so
        // this also requires open handles to survive one.
        ASSERT_EQ(RegQueryValue(key, c.label, &type, nullptr, &size), ERROR_SUCCESS);
        EXPECT_EQ(type, c.type);
        ASSERT_EQ(size, c.read.size());
        // Three spare bytes give the call room it must not claim: it has to lower `big` to the
        // real length. The 0xEE filling makes bytes that were never written show up in the
        // comparison.
        std::vector<BYTE> buffer(size + 3, 0xEE);
        DWORD big = static_cast<DWORD>(buffer.size());
        ASSERT_EQ(RegQueryValue(key, c.label, &type, buffer.data(), &big), ERROR_SUCCESS);
        EXPECT_EQ(big, c.read.size());
        buffer.resize(big);
        EXPECT_EQ(buffer, c.read);
        if (size > 0) {
            // One byte too few must fail and still report the full size needed. Empty data is left
            // out because 0 - 1 would wrap to the largest DWORD.
            DWORD small = size - 1;
            EXPECT_EQ(RegQueryValue(key, c.label, &type, buffer.data(), &small), ERROR_MORE_DATA);
            EXPECT_EQ(small, size);
        }
    }
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(Registry, BadCallsAreRefused) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Curat", &key), ERROR_SUCCESS);
    const DWORD four = 4;
    // Each of these three breaks one rule of a write: a REG_DWORD needs its full four bytes, the
    // type must be one the registry accepts, and null data cannot have a non-zero length.
    EXPECT_EQ(RegSetValue(key, "d", REG_DWORD, &four, 3), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetValue(key, "m", 7, "a\0", 2), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetValue(key, "n", REG_BINARY, nullptr, 4), ERROR_INVALID_PARAMETER);
    DWORD type = 0, size = 0;
    EXPECT_EQ(RegQueryValue(key, "missing", &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    char buffer[8];
    // A buffer without a size pointer is a bad call whatever the name, so the answer is not
    // ERROR_FILE_NOT_FOUND although the value is missing.
    EXPECT_EQ(RegQueryValue(key, "missing", &type, buffer, nullptr), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegDeleteValue(key, "missing"), ERROR_FILE_NOT_FOUND);
    DWORD notAKey = 0;
    // The address of a local variable serves as a handle that was never issued. It must be refused
    // just like null.
    HKEY other = reinterpret_cast<HKEY>(&notAKey);
    EXPECT_EQ(RegQueryValue(nullptr, "x", &type, nullptr, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetValue(other, "x", REG_DWORD, &four, 4), ERROR_INVALID_HANDLE);
    // A doubled, leading or trailing backslash leaves an empty component in the path. `bad` starts
    // out as a live handle, so finding null afterwards proves that the failing call cleared it.
    for (const char* path : {"a\\\\b", "\\a", "a\\"}) {
        HKEY bad = key;
        EXPECT_EQ(RegCreateKey(HKEY_CURRENT_USER, path, &bad), ERROR_INVALID_PARAMETER) << path;
        EXPECT_EQ(bad, nullptr);
    }
    HKEY missing = key;
    EXPECT_EQ(RegOpenKey(key, "Nope\\Deeper", &missing), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // Closing twice has to be reported, so a closed handle must still be recognised as no longer
    // valid.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    // Wrong-typed reads through the convenience forms fail; callers keep their defaults.
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Curat", &key), ERROR_SUCCESS);
    ASSERT_EQ(registry::SetString(key, "s", "text"), ERROR_SUCCESS);
    ASSERT_EQ(registry::SetDword(key, "d", 7), ERROR_SUCCESS);
    // Values that differ from the stored ones, so the checks after the two failing reads prove
    // that a type mismatch leaves the output alone.
    DWORD dword = 99;
    std::string text = "default";
    EXPECT_EQ(registry::GetDword(key, "s", &dword), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(registry::GetString(key, "d", &text), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(dword, 99u);
    EXPECT_EQ(text, "default");
    EXPECT_EQ(registry::GetDword(key, "d", &dword), ERROR_SUCCESS);
    EXPECT_EQ(registry::GetString(key, "s", &text), ERROR_SUCCESS);
    EXPECT_EQ(dword, 7u);
    EXPECT_EQ(text, "text");
    RegCloseKey(key);
}

TEST_F(Registry, NamesIgnoreCaseAndKeepTheirFirstSpelling) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Curat\\Curator", &key), ERROR_SUCCESS);
    ASSERT_EQ(registry::SetDword(key, "Details", 1), ERROR_SUCCESS);
    // The second spelling must replace the data, giving 0, without adding a second value or
    // renaming the first.
    ASSERT_EQ(registry::SetDword(key, "DETAILS", 0), ERROR_SUCCESS);
    EXPECT_EQ(ValueNames(key), std::vector<std::string>{"Details"});
    // Neither 1 nor 0, so a read that wrote nothing would be noticed.
    DWORD value = 9;
    EXPECT_EQ(registry::GetDword(key, "details", &value), ERROR_SUCCESS);
    EXPECT_EQ(value, 0u);

    // Beyond ASCII: Latin-1, Greek, Cyrillic and full-width letters fold too.
    const char* pairs[][2] = {{"\xC3\x84rger", "\xC3\xA4RGER"},
                              {"\xCE\xA3\xCE\x91\xCE\xA3", "\xCF\x83\xCE\xB1\xCF\x83"},
                              {"\xD0\x96\xD0\x81", "\xD0\xB6\xD1\x91"},
                              {"\xEF\xBC\xA1", "\xEF\xBD\x81"}};
    // Creates a key under one spelling and opens it under the other, then writes through the first
    // handle and reads through the second. Only if both reach the same key does the text come
    // back.
    for (const auto& pair : pairs) {
        HKEY made = nullptr, opened = nullptr;
        ASSERT_EQ(RegCreateKey(key, pair[0], &made), ERROR_SUCCESS);
        ASSERT_EQ(RegOpenKey(key, pair[1], &opened), ERROR_SUCCESS) << pair[1];
        // A null name here and the empty name in the read below address the same default value of
        // the key.
        ASSERT_EQ(registry::SetString(made, nullptr, pair[0]), ERROR_SUCCESS);
        std::string text;
        EXPECT_EQ(registry::GetString(opened, "", &text), ERROR_SUCCESS);
        EXPECT_EQ(text, pair[0]);
        RegCloseKey(made);
        RegCloseKey(opened);
    }
    // Four pairs give four keys, so no two different names were folded into one.
    EXPECT_EQ(SubkeyNames(key).size(), 4u);
    HKEY opened = nullptr;
    ASSERT_EQ(RegOpenKey(HKEY_CURRENT_USER, "SOFTWARE\\curat", &opened), ERROR_SUCCESS);
    EXPECT_EQ(SubkeyNames(opened), std::vector<std::string>{"Curator"});
    RegCloseKey(opened);
    RegCloseKey(key);
}

TEST_F(Registry, EnumerationIsInNameOrderIgnoringCase) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Order", &key), ERROR_SUCCESS);
    // Created out of order, so insertion order cannot pass. Plain byte order would give A, C, aB,
    // b; ignoring case gives A, aB, b, C.
    for (const char* name : {"b", "C", "A", "aB"}) {
        HKEY child = nullptr;
        ASSERT_EQ(RegCreateKey(key, name, &child), ERROR_SUCCESS);
        RegCloseKey(child);
        ASSERT_EQ(registry::SetDword(key, name, 1), ERROR_SUCCESS);
    }
    const std::vector<std::string> expected = {"A", "aB", "b", "C"};
    EXPECT_EQ(SubkeyNames(key), expected);
    EXPECT_EQ(ValueNames(key), expected);
    std::string name;
    // The four names take indexes 0 to 3, so 4 is the first one past the end.
    EXPECT_EQ(RegEnumKey(key, 4, &name), ERROR_NO_MORE_ITEMS);
    DWORD type = 0;
    std::vector<BYTE> data;
    ASSERT_EQ(RegEnumValue(key, 0, &name, &type, &data), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    // The dword 1 as raw bytes, lowest byte first.
    EXPECT_EQ(data, (std::vector<BYTE>{1, 0, 0, 0}));
    RegCloseKey(key);
}

TEST_F(Registry, ClassesRootIsCurrentUserSoftwareClasses) {
    std::string name;
    // On an empty database the classes branch does not exist yet, and that must read as an empty
    // root, not as an error.
    EXPECT_EQ(RegEnumKey(HKEY_CLASSES_ROOT, 0, &name), ERROR_NO_MORE_ITEMS);
    HKEY missing = nullptr;
    EXPECT_EQ(RegOpenKey(HKEY_CLASSES_ROOT, "Curat.Curator", &missing), ERROR_FILE_NOT_FOUND);

    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKey(HKEY_CLASSES_ROOT, "Curat.Curator\\CurVer", &key), ERROR_SUCCESS);
    ASSERT_EQ(registry::SetString(key, nullptr, "Curat.Curator.1"), ERROR_SUCCESS);
    RegCloseKey(key);
    // Reads through the other root and in lower case what was written through HKEY_CLASSES_ROOT,
    // which shows that both lead to one key and not to a copy.
    ASSERT_EQ(RegOpenKey(HKEY_CURRENT_USER, "software\\classes\\curat.curator\\curver", &key),
              ERROR_SUCCESS);
    std::string value;
    EXPECT_EQ(registry::GetString(key, "", &value), ERROR_SUCCESS);
    EXPECT_EQ(value, "Curat.Curator.1");
    RegCloseKey(key);
    EXPECT_EQ(RegEnumKey(HKEY_CLASSES_ROOT, 0, &name), ERROR_SUCCESS);
    EXPECT_EQ(name, "Curat.Curator");
    // Values straight on the root work as on any key.
    ASSERT_EQ(registry::SetDword(HKEY_CLASSES_ROOT, "v", 3), ERROR_SUCCESS);
    DWORD dword = 0;
    EXPECT_EQ(registry::GetDword(HKEY_CLASSES_ROOT, "V", &dword), ERROR_SUCCESS);
    EXPECT_EQ(dword, 3u);
}

TEST_F(Registry, DeleteTreeTakesEverythingBelowAndStaleHandlesSayDeleted) {
    // One handle inside the branch to be deleted, one in a sibling and one on their common parent,
    // to show that the deletion reaches the first and spares the others.
    HKEY deep = nullptr, sibling = nullptr, top = nullptr;
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Curat\\Curator\\BarState\\Bar0", &deep),
              ERROR_SUCCESS);
    ASSERT_EQ(registry::SetDword(deep, "Visible", 1), ERROR_SUCCESS);
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Curat\\Other", &sibling), ERROR_SUCCESS);
    ASSERT_EQ(registry::SetDword(sibling, "Kept", 1), ERROR_SUCCESS);
    ASSERT_EQ(RegOpenKey(HKEY_CURRENT_USER, "Software\\Curat", &top), ERROR_SUCCESS);

    EXPECT_EQ(RegDeleteTree(top, "Curator"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteTree(top, "Curator"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(SubkeyNames(top), std::vector<std::string>{"Other"});
    DWORD dword = 0;
    std::string name;
    // A stale handle is still an open handle: read, write, enumerate and create answer
    // ERROR_KEY_DELETED, not ERROR_INVALID_HANDLE, and closing it further down succeeds.
    EXPECT_EQ(registry::GetDword(deep, "Visible", &dword), ERROR_KEY_DELETED);
    EXPECT_EQ(registry::SetDword(deep, "Visible", 1), ERROR_KEY_DELETED);
    EXPECT_EQ(RegEnumKey(deep, 0, &name), ERROR_KEY_DELETED);
    HKEY child = nullptr;
    EXPECT_EQ(RegCreateKey(deep, "Child", &child), ERROR_KEY_DELETED);
    // Re-creating the key makes a new key; the stale handle stays stale.
    HKEY again = nullptr;
    ASSERT_EQ(RegCreateKey(top, "Curator\\BarState\\Bar0", &again), ERROR_SUCCESS);
    // The old key held Visible = 1. The new one at the same path starts without it, so a handle
    // follows the key it opened and not the path.
    EXPECT_EQ(registry::GetDword(again, "Visible", &dword), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(registry::GetDword(deep, "Visible", &dword), ERROR_KEY_DELETED);
    EXPECT_EQ(RegCloseKey(deep), ERROR_SUCCESS);
    RegCloseKey(again);

    // A null subkey deletes the key itself; the root only loses its contents.
    EXPECT_EQ(RegDeleteTree(sibling, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(SubkeyNames(top), std::vector<std::string>{"Curator"});
    EXPECT_EQ(RegDeleteTree(HKEY_CURRENT_USER, nullptr), ERROR_SUCCESS);
    EXPECT_TRUE(SubkeyNames(HKEY_CURRENT_USER).empty());
    EXPECT_EQ(RegEnumKey(top, 0, &name), ERROR_KEY_DELETED);
    EXPECT_EQ(registry::SetDword(HKEY_CURRENT_USER, "StillThere", 1), ERROR_SUCCESS);
    RegCloseKey(sibling);
    RegCloseKey(top);
}

TEST_F(Registry, TransactionsCommitWholeOrNothingAndNest) {
    // Probes by opening, since creating the key would make the answer true by itself.
    auto exists = [](const char* path) {
        HKEY key = nullptr;
        const bool found = RegOpenKey(HKEY_CLASSES_ROOT, path, &key) == ERROR_SUCCESS;
        if (found) RegCloseKey(key);
        return found;
    };
    // A failed ASSERT leaves only this lambda: the test is marked as failed but carries on.
    auto make = [](const char* path) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKey(HKEY_CLASSES_ROOT, path, &key), ERROR_SUCCESS);
        ASSERT_EQ(registry::SetString(key, nullptr, path), ERROR_SUCCESS);
        RegCloseKey(key);
    };
    {
        registry::Transaction outer;
        ASSERT_EQ(outer.status(), ERROR_SUCCESS);
        make("A");
        {
            registry::Transaction inner;
            make("B");
            EXPECT_EQ(inner.Commit(), ERROR_SUCCESS);
        }
        {
            registry::Transaction inner;
            make("C");
        }  // rolled back: only C goes
        EXPECT_EQ(outer.Commit(), ERROR_SUCCESS);
    }
    // Drops what is held in memory, so the checks below see what the commit put in the file.
    registry::Reset();
    EXPECT_TRUE(exists("A"));
    EXPECT_TRUE(exists("B"));
    EXPECT_FALSE(exists("C"));
    {
        registry::Transaction outer;
        make("D");
        {
            // An inner commit counts only within the outer transaction, so E goes when the outer
            // one rolls back. The deletion of A is undone in the same way.
            registry::Transaction inner;
            make("E");
            EXPECT_EQ(inner.Commit(), ERROR_SUCCESS);
        }
        EXPECT_EQ(RegDeleteTree(HKEY_CLASSES_ROOT, "A"), ERROR_SUCCESS);
    }  // the outer one never committed: nothing of it stays
    EXPECT_TRUE(exists("A"));
    EXPECT_FALSE(exists("D"));
    EXPECT_FALSE(exists("E"));
    {
        registry::Transaction outer;
        make("F");
        // Resetting under an open transaction discards its work, so the later commit must report
        // failure instead of claiming that F was saved.
        registry::Reset();
        EXPECT_EQ(outer.Commit(), ERROR_CANTWRITE);
    }
    EXPECT_FALSE(exists("F"));
    make("G");  // the registry is usable again
    EXPECT_TRUE(exists("G"));
}

TEST_F(Registry, AnotherThreadsWriteStaysOutOfAnOpenTransaction) {
    std::atomic<bool> begun{false}, written{false};
    // Declared outside the block so that it can be joined after the transaction has ended. Joining
    // inside would deadlock, as the writer waits for that end.
    std::thread other;
    {
        registry::Transaction transaction;
        ASSERT_EQ(registry::SetDword(HKEY_CURRENT_USER, "mine", 1), ERROR_SUCCESS);
        other = std::thread([&] {
            begun = true;
            written = registry::SetDword(HKEY_CURRENT_USER, "theirs", 2) == ERROR_SUCCESS;
        });
        while (!begun) std::this_thread::yield();
        // `begun` is set just before the write, so the pause gives the thread time to enter the
        // call and block there.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(written);  // it waits for the transaction to end
    }                           // rolled back: had the other write joined it, it would be gone too
    other.join();
    EXPECT_TRUE(written);
    DWORD value = 0;
    EXPECT_EQ(registry::GetDword(HKEY_CURRENT_USER, "mine", &value), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(registry::GetDword(HKEY_CURRENT_USER, "theirs", &value), ERROR_SUCCESS);
    EXPECT_EQ(value, 2u);
}

TEST(RegistryLocation, FollowsTheRuleAndCreatesPrivateFolders) {
    TempRegistry temp;
    // The text is copied at once because the setenv calls below may invalidate the pointer. After
    // that, `saved` only tells whether HOME was set at all.
    const char* saved = getenv("HOME");
    const std::string home = saved ? saved : "";
    // Has to go first, as this variable overrides the HOME rule, which the end of the test checks.
    unsetenv("CURAT_REGISTRY");
    setenv("XDG_CONFIG_HOME", (temp.folder() + "/config").c_str(), 1);
    EXPECT_EQ(registry::DatabasePath(), temp.folder() + "/config/curat/registry.db");
    // A relative XDG_CONFIG_HOME counts as unset, so the path falls back to .config under HOME.
    setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    setenv("HOME", (temp.folder() + "/home").c_str(), 1);
    const std::string expected = temp.folder() + "/home/.config/curat/registry.db";
    EXPECT_EQ(registry::DatabasePath(), expected);
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(registry::DatabasePath(), expected);

    // Makes the next write open the database at the new location, where neither the file nor its
    // folders exist yet.
    registry::Reset();
    EXPECT_EQ(registry::SetDword(HKEY_CURRENT_USER, "x", 1), ERROR_SUCCESS);
    struct stat st {};
    ASSERT_EQ(stat(expected.c_str(), &st), 0);
    // The mask keeps the permission bits only. The file and each folder made on the way must be
    // open to their owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    for (const char* folder : {"/home", "/home/.config", "/home/.config/curat"}) {
        ASSERT_EQ(stat((temp.folder() + folder).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }
    setenv("CURAT_REGISTRY", temp.path().c_str(), 1);
    EXPECT_EQ(registry::DatabasePath(), temp.path());
    // A HOME that was unset must be unset again; an empty one would be a different state for later
    // tests.
    if (saved)
        setenv("HOME", home.c_str(), 1);
    else
        unsetenv("HOME");
}

}  // namespace
