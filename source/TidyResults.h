#pragma once
// What the last cleaner run left, shared by the whole process (the cleaner's
// sinks are process-wide, so two editors in one process share them too):
// the cleaned document with CR LF line breaks, the report one line per
// entry, the report text since the last line feed, and the counts.
#include <string>
#include <vector>

struct TidyResults {
    std::string output;
    std::vector<std::string> messages;
    std::string pendingLine;
    int warnings = 0;
    int errors = 0;

    static TidyResults& Process();
};
