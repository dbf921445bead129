#pragma once
// Runs one of our command-line tools the way a user would, through the shell,
// and gives back its exit status and what it printed. For the tools' tests.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace tooltest {

struct Result {
    int status = -1;  // exit status, -1 when killed by a signal
    std::string out, err;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// `command` is already quoted for the shell; `folder` takes the two capture files.
inline Result Run(const std::string& command, const std::string& folder) {
    const std::string out = folder + "/out", err = folder + "/err";
    const int raw = std::system((command + " >" + out + " 2>" + err).c_str());
    Result r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadFile(out);
    r.err = ReadFile(err);
    return r;
}

}  // namespace tooltest
