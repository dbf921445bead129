#include "source/TidyFileRun.h"

#include <errno.h>
#include <unistd.h>

#include <cstdint>

#include "platform/base/Paths.h"
#include "platform/base/TempFile.h"
#include "platform/base/Tick.h"
#include "platform/registry/Registry.h"
#include "source/TidyRunner.h"

namespace {

// Enough for any folder where names are merely busy; a folder where a
// thousand consecutive names are taken is under attack, and then no file is
// better than someone else's.
constexpr int kNameAttempts = 1000;

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

void RecordSourceFile(const std::string& path) {
    HKEY key = nullptr;
    if (RegCreateKey(HKEY_CURRENT_USER, kTidySourceFileKey, &key) != ERROR_SUCCESS) return;
    registry::SetString(key, kTidySourceFileValue, path);  // unrecorded when it cannot be written
    RegCloseKey(key);
}

}  // namespace

std::string WriteTidyTempFile(const std::string& folder, uint32_t tick, std::string_view markup) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        // Signed, as the name has always been written: after about 24.8 days
        // of uptime it starts with a minus sign.
        const auto number = static_cast<int32_t>(tick + static_cast<uint32_t>(attempt));
        std::string path = folder;
        path += std::to_string(number);
        path += ".htm";
        const int fd = base::CreateFileExclusive(path);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return {};
        }
        const bool written = WriteAll(fd, markup);
        if (close(fd) != 0 || !written) {
            unlink(path.c_str());
            return {};
        }
        return path;
    }
    return {};
}

TidyFileRun RunTidyOnMarkup(TidyRunner& runner, std::string_view markup, uint32_t tick) {
    TidyFileRun run;
    run.path = WriteTidyTempFile(base::TempFolder(), tick, markup);
    if (!run.path.empty()) RecordSourceFile(run.path);
    runner.ClearResults();
    if (run.path.empty()) {
        // Never hand the cleaner a name we did not make: it could read a
        // file someone else placed there. It reports what it would have.
        TidyRunner::MessageSink(stderr, "Can't open \"" + base::TempFolder() +
                                            std::to_string(static_cast<int32_t>(tick)) +
                                            ".htm\"\n");
        return run;
    }
    try {
        runner.Run(run.path.c_str(), nullptr);
    } catch (...) {
        run.raisedException = true;
        // What the cleaner wrote before it failed must not replace the document.
        TidyRunner::Results().output.clear();
    }
    unlink(run.path.c_str());
    return run;
}

TidyFileRun RunTidyOnMarkup(TidyRunner& runner, std::string_view markup) {
    return RunTidyOnMarkup(runner, markup, GetTickCount());
}
