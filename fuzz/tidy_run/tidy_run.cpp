// The cleaner through TidyRunner on any bytes, with the editor's options:
// the file is written as the source view writes it and the runner cleans it
// into memory. What it captured must keep its shape: every line feed of the
// output after a carriage return, no line feed inside a report line, and no
// output at all when it counted errors.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/base/Paths.h"
#include "platform/base/Tick.h"
#include "source/TidyFileRun.h"
#include "source/TidyRunner.h"

static void Check(bool ok, const char* what) {
    if (!ok) {
        fprintf(stderr, "broken: %s\n", what);
        abort();
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TidyRunner* runner = [] {
        auto* r = new TidyRunner;
        ResetTidyOptions(*r);
        return r;
    }();
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    const std::string path = WriteTidyTempFile(base::TempFolder(), GetTickCount(), markup);
    if (path.empty()) return 0;
    runner->ClearResults();
    runner->Run(path.c_str(), nullptr);
    unlink(path.c_str());
    const TidyResults& r = TidyRunner::Results();
    for (size_t i = r.output.find('\n'); i != std::string::npos; i = r.output.find('\n', i + 1))
        Check(i > 0 && r.output[i - 1] == '\r', "a bare line feed in the output");
    for (const std::string& line : r.messages)
        Check(line.find('\n') == std::string::npos, "a line feed inside a report line");
    Check(r.errors == 0 || r.output.empty(), "output despite errors");
    return 0;
}
