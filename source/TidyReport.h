#pragma once
// Reading the cleaner's report as the Source view shows it: the text of the
// message list (the cleaner's other lines first, then its findings), and
// the position a finding's line names, which a double click in the list
// goes to.
#include <string>
#include <string_view>
#include <vector>

// The other lines (greeting, summaries, notes), each followed by CR LF,
// then one more CR LF when there were any, then every line holding
// "Warning:" or "Error:", each followed by CR LF, in the report's order.
std::string ReportText(const std::vector<std::string>& messages);

// The 1-based line and column a report line names, after the first "line"
// and the first "column" in it ("line 3 column 7 - Warning: ..."): the
// digits that start five (for "line") or seven (for "column") characters
// after the word, up to the next blank. A value whose blank is missing stays
// -1, and both do when either word is missing.
struct ReportPosition {
    int line = -1;
    int column = -1;
    bool operator==(const ReportPosition&) const = default;
};
ReportPosition ParseReportPosition(std::string_view text);
