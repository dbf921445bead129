#pragma once
// The words both spell checks give the word processor, where its findings
// stand in that text, and how far the document's search looks for each.
//
// The checks search the body for each misspelt word in turn, each search
// starting where the previous word was found. A word the search cannot find
// where the word processor saw it is worse than lost if the search may run
// on to the document's end: it finds a later occurrence instead, and every
// word in between is passed over. So the text is the body's (the title is
// not in the body); a misspelling that is only part of a word as the
// engine's search cuts words is left out (the word processor checks
// "bzerror" in "BZ2_bzerror", and "fflush" in "<CODE>fflush</CODE>es", which
// the text cuts at the tag); and each search goes only a few times as far
// as the text says the word is from the previous one.
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Types.h"

namespace proofing {

// A piece of the checked text, or a misspelling in it: its text and where
// it starts in the checked text.
struct CheckedWord {
    std::string text;
    size_t offset = 0;
    size_t end() const { return offset + text.size(); }
    bool operator==(const CheckedWord&) const = default;
};

// The plain text of the current document's body ("" without a document).
std::string CheckedText();

// The pieces of the plain text checked one by one: cut at each blank, the
// blanks removed; empty pieces and "&nbsp;" left out.
std::vector<CheckedWord> SplitCheckedWords(std::string_view text);

// Of the word processor's `errors` in `piece` (in its order), those that
// stand in the piece as whole words by the engine's rule.
std::vector<CheckedWord> WholeWordErrors(const CheckedWord& piece, std::vector<std::string> errors);

// How many characters a search for `next` may cover, starting where the
// checked text at `from` was found in the document.
LONG SearchWindow(size_t from, const CheckedWord& next);

}  // namespace proofing
