#include "bench/emf_render/PeakMemory.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace bench {
namespace {

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"); -1 if absent.
double StatusBytes(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::strtod(line.c_str() + n + 1, nullptr) * 1024;
    return -1;
}

}  // namespace

double PeakBytes(const std::function<void()>& setup, const std::function<void()>& work) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    // What is buffered would be written again by the child.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return -1;
    }
    if (child == 0) {
        close(fds[0]);
        setup();
        // Resets the high-water mark to the present size.
        { std::ofstream("/proc/self/clear_refs") << "5"; }
        const double before = StatusBytes("VmRSS");
        work();
        const double peak = StatusBytes("VmHWM");
        const double grown = before < 0 || peak < 0 ? -1 : peak - before;
        ssize_t ignored = write(fds[1], &grown, sizeof grown);
        (void)ignored;
        _exit(0);
    }
    close(fds[1]);
    double grown = -1;
    if (read(fds[0], &grown, sizeof grown) != ssize_t(sizeof grown)) grown = -1;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return grown;
}

}  // namespace bench
