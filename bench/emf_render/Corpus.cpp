/*
 * Turns a tab-separated timing table into a list of metafiles ready to render. LoadCorpus learns
 * from the header row which column holds which scale, then gathers each row's timings, raw bytes
 * and header bounds, from which Destination later computes an output rectangle.
 */
#include "bench/emf_render/Corpus.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace bench {
namespace {

// An empty line gives no fields and a trailing tab adds no empty last one, so a row can come out
// shorter than the header.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string f;
    while (std::getline(in, f, '\t')) out.push_back(f);
    return out;
}

}  // namespace

RECT CorpusFile::Destination(double scale) const {
    // Left -10 and right 90 give a width of 100, so 200 at scale 2.
    const double w = double(bounds.right) - bounds.left, h = double(bounds.bottom) - bounds.top;
    return RECT{0, 0, LONG(std::lround(w * scale)), LONG(std::lround(h * scale))};
}

std::vector<CorpusFile> LoadCorpus(const std::string& dir, const std::string& only) {
    std::vector<CorpusFile> out;
    std::ifstream table(dir + "/timings.tsv");
    std::string line;
    if (!std::getline(table, line)) return out;
    // Column index -> scale, from headers of the form ms_<N>x.
    std::map<size_t, int> scaleOf;
    const std::vector<std::string> header = Fields(line);
    for (size_t i = 1; i < header.size(); ++i) {
        int scale = 0;
        char x = 0;
        // Both conversions must succeed: ms_2x gives scale 2, while ms_2 stops after the number
        // and is ignored.
        if (std::sscanf(header[i].c_str(), "ms_%d%c", &scale, &x) == 2 && x == 'x' && scale > 0)
            scaleOf[i] = scale;
    }
    while (std::getline(table, line)) {
        const std::vector<std::string> f = Fields(line);
        if (f.empty() || f[0].empty()) continue;
        if (!only.empty() && f[0].find(only) == std::string::npos) continue;
        CorpusFile file;
        file.name = f[0];
        for (const auto& [column, scale] : scaleOf)
            if (column < f.size() && !f[column].empty())
                file.reference[scale] = std::strtod(f[column].c_str(), nullptr);
        std::ifstream in(dir + "/" + file.name, std::ios::binary);
        file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The handle only checks the bytes and yields the header; file.bytes is what stays in the
        // entry.
        HENHMETAFILE h = SetEnhMetaFileBits(UINT(file.bytes.size()), file.bytes.data());
        if (!h) {
            std::fprintf(stderr, "%s: not a metafile, left out\n", file.name.c_str());
            continue;
        }
        ENHMETAHEADER eh{};
        GetEnhMetaFileHeader(h, sizeof(eh), &eh);
        DeleteEnhMetaFile(h);
        file.bounds = eh.rclBounds;
        out.push_back(std::move(file));
    }
    return out;
}

}  // namespace bench
