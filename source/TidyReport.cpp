#include "source/TidyReport.h"

#include <algorithm>
#include <climits>

namespace {

bool IsFinding(std::string_view line) {
    return line.find("Warning:") != std::string_view::npos ||
           line.find("Error:") != std::string_view::npos;
}

// The number that starts `skip` characters after `at` and runs up to the
// next blank; -1 when there is no such blank. Leading digits only (0 when
// there are none), held within int.
int NumberAfter(std::string_view text, size_t at, size_t skip) {
    const size_t start = at + skip;
    if (start > text.size()) return -1;
    const size_t blank = text.find(' ', start);
    if (blank == std::string_view::npos) return -1;
    long long value = 0;
    for (size_t i = start; i < blank && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), INT_MAX);
    return static_cast<int>(value);
}

}  // namespace

std::string ReportText(const std::vector<std::string>& messages) {
    std::string findings, others;
    for (const std::string& line : messages) {
        std::string& to = IsFinding(line) ? findings : others;
        to += line;
        to += "\r\n";
    }
    if (others.empty()) return findings;
    return others + "\r\n" + findings;
}

ReportPosition ParseReportPosition(std::string_view text) {
    const size_t line = text.find("line");
    const size_t column = text.find("column");
    if (line == std::string_view::npos || column == std::string_view::npos) return {};
    return {NumberAfter(text, line, 5), NumberAfter(text, column, 7)};
}
