// The Source view's reading of the cleaner's report on any lines (the
// report quotes the document's own tag and attribute names): a position is
// -1 or a number read from the line, and the message text holds every line
// once, each ended by CR LF, with at most one empty line added.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "source/TidyReport.h"

static void Check(bool ok, const char* what) {
    if (!ok) {
        fprintf(stderr, "broken: %s\n", what);
        abort();
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    size_t total = 0;
    for (size_t start = 0; start <= input.size();) {
        size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        std::string line(input.substr(start, end - start));
        const ReportPosition at = ParseReportPosition(line);
        Check(at.line >= -1 && at.column >= -1, "a position below -1");
        Check((at.line == -1 && at.column == -1) || (line.find("line") != std::string::npos &&
                                                     line.find("column") != std::string::npos),
              "a position from a line without both words");
        total += line.size() + 2;
        lines.push_back(std::move(line));
        start = end + 1;
    }
    const std::string text = ReportText(lines);
    Check(text.size() == total || text.size() == total + 2, "lines lost or added");
    Check(text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") == 0, "an unended line");
    return 0;
}
