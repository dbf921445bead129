#pragma once
#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace gdi::text {

// Puts a run holding right-to-left script into display order, as the
// platform's text output does for such runs unless told to leave the
// language alone: the bidirectional algorithm orders the runs, brackets in
// right-to-left runs are mirrored, and Arabic letters take their joined
// (presentation) forms, one for one, so each keeps its own advance from dx,
// which is reordered with it (pairs when pdy). Returns false, touching
// nothing, when the text holds no right-to-left letter or cannot be
// reordered (a surrogate pair, a failure of the algorithm).
bool ToVisualOrder(const WCHAR* text, UINT count, const INT* dx, bool pdy, bool rtlReading,
                   std::u16string& outText, std::vector<INT>& outDx);

// A stretch of the string, in logical order, written in one direction.
struct DirectionalRun {
    UINT start = 0;
    UINT length = 0;
    bool rtl = false;
};

// The directional runs of a string in display order, for text that is shaped
// run by run: levels and run order come from the bidirectional algorithm
// (a surrogate pair is one character), characters stay in logical order
// inside each run. Text with no right-to-left letter is one left-to-right
// run, as ToVisualOrder leaves such text alone. False (nothing written) when
// the algorithm fails.
bool DirectionalRuns(const WCHAR* text, UINT count, bool rtlReading,
                     std::vector<DirectionalRun>& out);

}  // namespace gdi::text
