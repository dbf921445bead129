/*
 * Creates files that must not exist beforehand, leaving it to the open call itself to detect a
 * taken name, so there is no gap between checking and creating. Both the whole-file writer and the
 * temporary-name search go through CreateFileExclusive.
 */
#include "platform/base/TempFile.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/base/Paths.h"

namespace base {

int CreateFileExclusive(const std::string& path) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

bool WriteFileExclusive(const std::string& path, const std::string& data) {
    const int fd = CreateFileExclusive(path);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        // A signal arrived before anything was written, so the same range is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            close(fd);
            unlink(path.c_str());
            return false;
        }
        // write may take only part of the data; the loop carries on from there.
        done += static_cast<size_t>(n);
    }
    // Some write errors surface only on close, so its result counts too.
    if (close(fd) != 0) {
        unlink(path.c_str());
        return false;
    }
    return true;
}

std::string CreateTempFile(const std::string& stem, const std::string& suffix, int* fd) {
    const std::string folder = TempFolder();
    for (int n = 0; n < 1000; ++n) {
        // Appended piece by piece: one concatenation expression trips a
        // false -Wrestrict in g++ 12's optimised builds.
        std::string path = folder;
        path += stem;
        if (n) {
            path += '-';
            path += std::to_string(n);
        }
        path += suffix;
        const int f = CreateFileExclusive(path);
        if (f >= 0) {
            if (fd)
                *fd = f;
            else
                close(f);
            return path;
        }
        // Only a taken name is worth another number; other errors end the search.
        if (errno != EEXIST) break;
    }
    if (fd) *fd = -1;
    return {};
}

}  // namespace base
