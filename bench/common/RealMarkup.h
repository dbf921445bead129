#pragma once
// Real markup for the benchmarks: the bodies of Debian's HTML documentation
// found under /usr/share/doc, in path order, read once per process.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace bench {

inline std::string BodyOf(const std::string& page) {
    const size_t open = page.find("<body");
    const size_t start = open == std::string::npos ? 0 : page.find('>', open);
    const size_t end = page.rfind("</body>");
    if (start == std::string::npos) return {};
    return page.substr(start + 1,
                       (end == std::string::npos || end < start ? page.size() : end) - start - 1);
}

inline const std::vector<std::string>& DocumentationBodies() {
    static const std::vector<std::string> bodies = [] {
        namespace fs = std::filesystem;
        std::vector<fs::path> pages;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator("/usr/share/doc", ec);
             it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->path().extension() == ".html" && it->is_regular_file(ec))
                pages.push_back(it->path());
        std::sort(pages.begin(), pages.end());
        std::vector<std::string> out;
        for (const fs::path& p : pages) {
            std::ifstream in(p, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            std::string body = BodyOf(text.str());
            if (!body.empty()) out.push_back(std::move(body));
        }
        return out;
    }();
    return bodies;
}

// `bytes` of the bodies one after another, repeated when they are short;
// empty when there are none.
inline std::string Repeated(const std::vector<std::string>& bodies, size_t bytes) {
    if (bodies.empty()) return {};
    std::string all;
    for (size_t i = 0; all.size() < bytes; i = (i + 1) % bodies.size()) all += bodies[i];
    all.resize(bytes);
    return all;
}

}  // namespace bench
