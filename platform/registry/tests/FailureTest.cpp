// What the registry does when its file is damaged, unreachable, locked or
// shared, and when a writer dies in the middle of its work.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "platform/registry/Registry.h"
#include "platform/registry/tests/TempRegistry.h"

namespace {

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as empty.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const std::string& path, const std::string& data) {
    // The stream is flushed and closed on return, so the next open sees all of the data.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}

// Runs every kind of call and expects each to fail with `code`.
void ExpectEveryCallFails(LONG code) {
    // Each call asks for the database anew, so this also shows that a failure gives the same code
    // every time, for reads, writes, enumeration and transactions alike.
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Curat", &key), code);
    // A failed create must hand back null, not leave the caller with an old pointer.
    EXPECT_EQ(key, nullptr);
    EXPECT_EQ(RegOpenKey(HKEY_CLASSES_ROOT, "CLSID", &key), code);
    EXPECT_EQ(registry::SetDword(HKEY_CURRENT_USER, "Grid", 1), code);
    DWORD value = 42;  // the caller's default
    EXPECT_EQ(registry::GetDword(HKEY_CURRENT_USER, "Grid", &value), code);
    EXPECT_EQ(value, 42u);
    std::string name;
    EXPECT_EQ(RegEnumKey(HKEY_CURRENT_USER, 0, &name), code);
    EXPECT_EQ(RegDeleteTree(HKEY_CURRENT_USER, "Software"), code);
    // The constructor has already given up the lock when it fails, and Commit then repeats the
    // code it failed with.
    registry::Transaction transaction;
    EXPECT_EQ(transaction.status(), code);
    EXPECT_EQ(transaction.Commit(), code);
}

std::string SqliteFileOfAnotherSchema(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE bookmarks(url TEXT); INSERT INTO bookmarks VALUES('x')", nullptr,
                 nullptr, nullptr);
    // Closed before reading, so that the returned bytes are the finished file.
    sqlite3_close(db);
    return ReadFile(path);
}

TEST(RegistryFailure, DamagedDatabaseFailsClearlyAndIsLeftAlone) {
    struct Case {
        // `make` puts a file at `path` and returns the bytes that must still be there after all
        // the failed calls.
        const char* label;
        std::string (*make)(const std::string& path);
        LONG code;
    } cases[] = {
        {"garbage bytes",
         [](const std::string& path) {
             std::string junk(8192, '\0');
             // A repeatable pattern: 7, 138, then 269 cut to 13. The first byte is not the 'S'
             // that SQLite files begin with.
             for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(i * 131 + 7);
             WriteFile(path, junk);
             return junk;
         },
         ERROR_BADDB},
        {"sqlite file of another program", SqliteFileOfAnotherSchema, ERROR_BADDB},
        {"our file with its pages overwritten",
         [](const std::string& path) {
             HKEY key = nullptr;
             RegCreateKey(HKEY_CURRENT_USER, "Software\\Curat\\Curator", &key);
             // About 20,000 bytes of text, so the file grows well past the 4096 bytes that the
             // damage below spares.
             for (int i = 0; i < 200; ++i)
                 registry::SetString(key, ("v" + std::to_string(i)).c_str(), std::string(100, 'x'));
             RegCloseKey(key);
             registry::Reset();  // checkpoints the log into the file
             std::string bytes = ReadFile(path);
             // The start of the file, with SQLite's header, stays whole, so it still opens as a
             // database; everything after it becomes noise (0xA5, 0xA4 and so on).
             for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5 ^ i);
             WriteFile(path, bytes);
             return bytes;
         },
         ERROR_REGISTRY_CORRUPT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempRegistry temp;
        const std::string before = c.make(temp.path());
        // Drops any open connection, so that the next call has to open the file just made.
        registry::Reset();
        ExpectEveryCallFails(c.code);
        // Compared inside EXPECT_TRUE, so a mismatch does not print kilobytes of binary.
        EXPECT_TRUE(ReadFile(temp.path()) == before);  // nothing of it lost or "repaired"
    }
}

// Three paths that can never be a database file: one inside a plain file, one whose missing folder
// would have to be made inside a plain file, and one that is itself a folder.
TEST(RegistryFailure, UnopenableLocationIsCantOpen) {
    TempRegistry temp;
    const std::string file = temp.folder() + "/plain-file";
    WriteFile(file, "not a folder");
    mkdir((temp.folder() + "/a-folder").c_str(), 0700);
    for (const std::string& path :
         {file + "/registry.db", file + "/deeper/registry.db", temp.folder() + "/a-folder"}) {
        SCOPED_TRACE(path);
        setenv("CURAT_REGISTRY", path.c_str(), 1);
        // The variable is read again only when the database is next opened, so each change of it
        // needs a Reset.
        registry::Reset();
        ExpectEveryCallFails(ERROR_CANTOPEN);
    }
    // Pointed back at a good place, the next call works.
    setenv("CURAT_REGISTRY", temp.path().c_str(), 1);
    registry::Reset();
    EXPECT_EQ(registry::SetDword(HKEY_CURRENT_USER, "x", 1), ERROR_SUCCESS);
}

TEST(RegistryFailure, WriteWaitsOutAnotherProcessHoldingTheLock) {
    TempRegistry temp;
    ASSERT_EQ(registry::SetDword(HKEY_CURRENT_USER, "before", 1), ERROR_SUCCESS);
    // An SQLite connection must not be carried across a fork, so it is closed first.
    registry::Reset();
    // The child writes one byte once it has tried for the lock; without it the parent might write
    // before the lock is held.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(temp.path().c_str(), &db);
        const bool locked =
            sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
        const char byte = locked ? 'y' : 'n';
        (void)!write(ready[1], &byte, 1);
        // Holds the lock for 300 ms. The parent starts its clock only after the byte arrives, so
        // it asks for no more than 200 ms of waiting.
        usleep(300 * 1000);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        // _exit keeps the child from running the test program's own exit handlers and from going
        // on with the tests.
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(registry::SetDword(HKEY_CURRENT_USER, "during", 2), ERROR_SUCCESS);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(200));  // it really was locked
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    DWORD value = 0;
    EXPECT_EQ(registry::GetDword(HKEY_CURRENT_USER, "during", &value), ERROR_SUCCESS);
    EXPECT_EQ(value, 2u);
}

// Value i of round r: a prefix naming both, padded so that values span pages.
std::string RoundValue(int round, int i) {
    // RoundValue(3, 5) is "round 3 value 5:" and 2400 times 'd'. The length moves between 1500 and
    // 3300 from round to round, so overwriting a value also changes its size.
    const std::string head = "round " + std::to_string(round) + " value " + std::to_string(i) + ":";
    return head + std::string(1500 + (round % 7) * 300, static_cast<char>('a' + round % 26));
}

// A child overwrites the same 24 values round after round until it is killed. Afterwards the file
// must be sound, each value must belong wholly to one round, and the rounds must show that writes
// landed in order.
TEST(RegistryFailure, KilledWriterLeavesEveryValueOldOrNew) {
    TempRegistry temp;
    constexpr int kValues = 24;
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Curat\\Stream", &key), ERROR_SUCCESS);
    // Round 0 is the baseline, so every value exists before the child starts.
    for (int i = 0; i < kValues; ++i)
        ASSERT_EQ(registry::SetString(key, std::to_string(i).c_str(), RoundValue(0, i)),
                  ERROR_SUCCESS);
    RegCloseKey(key);
    // Closed before the fork, so parent and child do not share a connection.
    registry::Reset();

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        HKEY k = nullptr;
        if (RegOpenKey(HKEY_CURRENT_USER, "Software\\Curat\\Stream", &k)) _exit(1);
        // Has no end of its own; only the SIGKILL stops it.
        for (int round = 1;; ++round) {
            for (int i = 0; i < kValues; ++i) {
                if (round % 3 == 0) {  // a grouped write as well as single ones
                    // One transaction for each value: the string and its "n" counter must land
                    // together or not at all.
                    registry::Transaction t;
                    registry::SetString(k, std::to_string(i).c_str(), RoundValue(round, i));
                    registry::SetDword(k, ("n" + std::to_string(i)).c_str(), round);
                    t.Commit();
                } else {
                    registry::SetString(k, std::to_string(i).c_str(), RoundValue(round, i));
                }
            }
            // Sent after round 3, so at least one grouped round is complete before the kill.
            if (round == 3) (void)!write(ready[1], "x", 1);
        }
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);  // some rounds are done; kill it mid-stream
    // Lets the child run on, so that the kill lands at an arbitrary point of its work.
    usleep(50 * 1000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    // Proves that the child was killed while writing and had not exited by itself.
    ASSERT_TRUE(WIFSIGNALED(status));

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(temp.path().c_str(), &db), SQLITE_OK);
    std::string verdict;
    // Gives the single row "ok" for a sound file, or one row for each problem; the callback joins
    // them all.
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] ? values[0] : "";
            return 0;
        },
        &verdict, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(verdict, "ok");

    ASSERT_EQ(RegOpenKey(HKEY_CURRENT_USER, "Software\\Curat\\Stream", &key), ERROR_SUCCESS);
    int newest = 0;
    for (int i = 0; i < kValues; ++i) {
        std::string value;
        ASSERT_EQ(registry::GetString(key, std::to_string(i).c_str(), &value), ERROR_SUCCESS);
        int round = -1;
        ASSERT_EQ(sscanf(value.c_str(), "round %d", &round), 1) << value.substr(0, 40);
        // Rebuilds the full text from the round named in the prefix, so a value mixed from two
        // rounds fails.
        EXPECT_EQ(value, RoundValue(round, i));
        // Writes are in order: a value is at most one round behind the first one.
        if (i == 0) newest = round;
        // Killed after value 9 of round 5, values 0 to 9 are from round 5 and 10 to 23 from round
        // 4.
        EXPECT_TRUE(round == newest || round == newest - 1) << i << ": " << round;
        DWORD n = 0;
        // The counter is written only in rounds divisible by 3; in round 5 it still says 3, so it
        // is compared only for such rounds. Round 0 is left out because the baseline has no
        // counters.
        if (round % 3 == 0 && round > 0 &&
            registry::GetDword(key, ("n" + std::to_string(i)).c_str(), &n) == ERROR_SUCCESS) {
            EXPECT_EQ(static_cast<int>(n), round) << "grouped write split at " << i;
        }
    }
    EXPECT_GE(newest, 3);
    RegCloseKey(key);
}

TEST(RegistryFailure, TwoProcessesWritingAtOnceLoseNothing) {
    TempRegistry temp;
    constexpr int kKeys = 150;
    // Creates the database before the fork, so the children compete over writes, not over making
    // the file.
    ASSERT_EQ(registry::SetDword(HKEY_CURRENT_USER, "start", 1), ERROR_SUCCESS);
    registry::Reset();
    pid_t children[2];
    for (int p = 0; p < 2; ++p) {
        children[p] = fork();
        ASSERT_GE(children[p], 0);
        if (children[p] == 0) {
            int failures = 0;
            for (int i = 0; i < kKeys; ++i) {
                // Each writer has its own subtree, but both have to create or find the shared
                // "Software" key, where they can collide.
                const std::string path =
                    "Software\\Writer" + std::to_string(p) + "\\Key" + std::to_string(i);
                HKEY key = nullptr;
                if (RegCreateKey(HKEY_CURRENT_USER, path.c_str(), &key)) {
                    ++failures;
                    continue;
                }
                failures += registry::SetDword(key, "index", i) != ERROR_SUCCESS;
                RegCloseKey(key);
            }
            _exit(failures ? 1 : 0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        // A zero status means that no create or write failed in that child, so waiting for the
        // other's lock never surfaced as an error.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Reads back all 300 keys: a write reported as done but lost to the other process would show
    // here.
    for (int p = 0; p < 2; ++p) {
        for (int i = 0; i < kKeys; ++i) {
            const std::string path =
                "Software\\Writer" + std::to_string(p) + "\\Key" + std::to_string(i);
            HKEY key = nullptr;
            ASSERT_EQ(RegOpenKey(HKEY_CURRENT_USER, path.c_str(), &key), ERROR_SUCCESS) << path;
            DWORD index = 0;
            EXPECT_EQ(registry::GetDword(key, "index", &index), ERROR_SUCCESS);
            EXPECT_EQ(index, static_cast<DWORD>(i));
            RegCloseKey(key);
        }
    }
}

}  // namespace
