#pragma once
#include <string>
#include <vector>

namespace proofing {

// One misspelt occurrence, in document order: the text the word processor
// reported (without the punctuation around it), its suggestions in the word
// processor's order, and where it stands in the checked text.
struct SpellRecord {
    std::string word;
    std::vector<std::string> suggestions;
    size_t offset = 0;
    bool operator==(const SpellRecord&) const = default;
};

}  // namespace proofing
