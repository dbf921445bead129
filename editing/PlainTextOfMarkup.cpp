#include "editing/ExtractPlainText.h"

#include <algorithm>
#include <unordered_set>

#include "editing/EntityTable.h"

namespace {

// One block pass: each opening marker, through the first closing marker at
// or after it, becomes one space. The closing marker is looked for from the
// opening marker's own first character, so "<!-->" is a whole comment. An
// opening marker without a closing one ends the pass and stays.
std::string RemoveBlocks(std::string_view text, std::string_view open, std::string_view close) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (true) {
        const size_t start = text.find(open, pos);
        if (start == std::string_view::npos) break;
        const size_t end = text.find(close, start);
        if (end == std::string_view::npos) break;
        out.append(text, pos, start - pos);
        out += ' ';
        pos = end + close.size();
    }
    out.append(text, pos);
    return out;
}

// Every reference of the table becomes a space. References never overlap
// (each has one '&', at its start, and ends at its first ';'), so blanking
// them all in one scan equals blanking them entry by entry.
std::string BlankEntities(std::string_view text) {
    static const std::unordered_set<std::string_view> names(EntityTable.begin(), EntityTable.end());
    static const size_t longest =
        std::max_element(EntityTable.begin(), EntityTable.end(),
                         [](std::string_view a, std::string_view b) { return a.size() < b.size(); })
            ->size();
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t amp = text.find('&', pos);
        if (amp == std::string_view::npos) break;
        const size_t semi = text.find(';', amp + 1);
        if (semi != std::string_view::npos && semi - amp + 1 <= longest &&
            names.count(text.substr(amp, semi - amp + 1))) {
            out.append(text, pos, amp - pos);
            out += ' ';
            pos = semi + 1;
        } else {
            out.append(text, pos, amp + 1 - pos);
            pos = amp + 1;
        }
    }
    out.append(text, pos);
    return out;
}

// Each '<' through the first '>' after it becomes a space; a '<' without a
// '>' after it ends the step and stays.
std::string RemoveTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (true) {
        const size_t lt = text.find('<', pos);
        if (lt == std::string_view::npos) break;
        const size_t gt = text.find('>', lt + 1);
        if (gt == std::string_view::npos) break;
        out.append(text, pos, lt - pos);
        out += ' ';
        pos = gt + 1;
    }
    out.append(text, pos);
    return out;
}

// Line feeds and "[endif]" become spaces and runs of spaces become one, in
// one pass: neither replacement can make a new "[endif]", so the order of
// the three steps is kept.
std::string SpaceOutAndCollapse(std::string_view text) {
    static constexpr std::string_view kEndif = "[endif]";
    std::string out;
    out.reserve(text.size());
    auto put = [&out](char c) {
        if (c == ' ' && !out.empty() && out.back() == ' ') return;
        out += c;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            put(' ');
        } else if (c == '[' && text.compare(i, kEndif.size(), kEndif) == 0) {
            put(' ');
            i += kEndif.size() - 1;
        } else {
            put(c);
        }
    }
    return out;
}

}  // namespace

std::string PlainTextOfMarkup(std::string_view markup) {
    static constexpr std::string_view kBlocks[][2] = {
        {"<SCRIPT", "</SCRIPT>"}, {"<script", "</script>"}, {"<!--script", "</script-->"},
        {"<!--", "-->"},          {"<STYLE", "</STYLE>"},   {"<style", "</style>"},
    };
    std::string text(markup);
    for (const auto& block : kBlocks) text = RemoveBlocks(text, block[0], block[1]);
    return SpaceOutAndCollapse(RemoveTags(BlankEntities(text)));
}
