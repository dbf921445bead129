// The reference corpus as the benchmark sees it: each file of timings.tsv
// with its bytes, its header bounds and the reference's milliseconds at each
// scale the table has a column for.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace bench {

struct CorpusFile {
    std::string name;                 // as in the table, e.g. "emf/beziers.emf"
    std::map<int, double> reference;  // scale -> the reference's ms per render
    std::vector<uint8_t> bytes;
    RECT bounds{};  // rclBounds: the source and page of every render

    // The destination at `scale` times the base size, as the zoom variants
    // of the corpus use it: 0,0 to scale x the bounds' width and height.
    RECT Destination(double scale) const;
};

// Reads DIR/timings.tsv (the columns ms_1x, ms_2x, ... name the scales) and
// every file it lists; `only` keeps the names containing it. Files that are
// not metafiles are left out with a line on stderr. Empty on an unreadable
// table.
std::vector<CorpusFile> LoadCorpus(const std::string& dir, const std::string& only);

}  // namespace bench
