#pragma once
// The part of a Source-view Tidy run that does not touch a window: the
// document's markup goes into a fresh temporary file, whose path is noted in
// the registry for the cleaner's own tools, the runner cleans that file into
// the process's results, and the file is deleted. The view shows the
// messages below where the run says so.
//
// The file is made exclusively (a file or link someone else put at the name
// is never followed or replaced), readable by the user only; its name is the
// tick count as a signed decimal number and ".htm", and when that name is
// taken the next free number is used.
#include <string>
#include <string_view>

class TidyRunner;

inline constexpr const char* kTidyExceptionText = "Oops! HTML Tidy generated an exception...\n";
inline constexpr const char* kTidyExceptionCaption = "HTML Tidy exception";
inline constexpr const char* kTidyErrorsText =
    "Cannot display source because TIDY find error(s) within html code";
inline constexpr const char* kTidySourceFileKey = "Software\\HTML Tidy\\VazuDAZ\\1.0";
inline constexpr const char* kTidySourceFileValue = "Source file";

struct TidyFileRun {
    std::string path;              // the temporary file's path ("" when none could be made)
    bool raisedException = false;  // the run threw: show kTidyExceptionText; output discarded
};

// ClearResults, then the run on a temporary file holding `markup`. A
// failure to make or write the file is not reported here: the report then
// holds the cleaner's "Can't open" line and the output stays empty, so the
// caller's error path follows. A registry that cannot be written leaves the
// value unrecorded and the run goes on.
TidyFileRun RunTidyOnMarkup(TidyRunner& runner, std::string_view markup, uint32_t tick);
TidyFileRun RunTidyOnMarkup(TidyRunner& runner, std::string_view markup);

// The temporary file alone: made exclusively in `folder` as "<n>.htm" from
// n = tick (as a signed 32-bit number) upwards, holding `markup`. "" when no
// file could be made or written (nothing is left behind then).
std::string WriteTidyTempFile(const std::string& folder, uint32_t tick, std::string_view markup);
