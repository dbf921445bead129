#pragma once
#include <string>
#include <vector>

namespace proofing {

// One misspelt occurrence, in document order: the text the word processor
// reported (without the punctuation around it) and its suggestions, in the
// word processor's order.
struct SpellRecord {
    std::string word;
    std::vector<std::string> suggestions;
    bool operator==(const SpellRecord&) const = default;
};

}  // namespace proofing
