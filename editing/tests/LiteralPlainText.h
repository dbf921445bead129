#pragma once
// The plain-text steps carried out literally, each replacement followed by
// a new search from the beginning of the text. Quadratic, and only for
// checking the forward scan against on small inputs (the tests and the
// fuzzer).
#include <string>
#include <string_view>

#include "editing/EntityTable.h"

namespace editing_tests {

inline std::string LiteralPlainText(std::string_view markup) {
    std::string t(markup);
    static constexpr std::string_view kBlocks[][2] = {
        {"<SCRIPT", "</SCRIPT>"}, {"<script", "</script>"}, {"<!--script", "</script-->"},
        {"<!--", "-->"},          {"<STYLE", "</STYLE>"},   {"<style", "</style>"},
    };
    for (const auto& b : kBlocks) {
        while (true) {
            const size_t o = t.find(b[0]);
            if (o == std::string::npos) break;
            const size_t c = t.find(b[1], o);
            if (c == std::string::npos) break;
            t.replace(o, c + b[1].size() - o, " ");
        }
    }
    for (std::string_view e : EntityTable)
        for (size_t at; (at = t.find(e)) != std::string::npos;) t.replace(at, e.size(), " ");
    while (true) {
        const size_t lt = t.find('<');
        if (lt == std::string::npos) break;
        const size_t gt = t.find('>', lt);
        if (gt == std::string::npos) break;
        t.replace(lt, gt + 1 - lt, " ");
    }
    for (char& c : t)
        if (c == '\n') c = ' ';
    for (size_t at; (at = t.find("[endif]")) != std::string::npos;) t.replace(at, 7, " ");
    for (size_t at; (at = t.find("  ")) != std::string::npos;) t.replace(at, 2, " ");
    return t;
}

}  // namespace editing_tests
