#pragma once
// How a word processor's checker cuts text into words: runs of letters and
// digits, held together by an apostrophe (' or ’) or a hyphen between two
// of them, so "don't", "it’s" and "well-known" are one word each, and the
// punctuation around a word is no part of it ("(word)," gives "word").
// Letters are any script's; the narrow text is UTF-8.
#include <string>
#include <string_view>
#include <vector>

namespace speller {

std::vector<std::string_view> SplitWords(std::string_view text);

// What kind of characters a word holds, for the checker's rules.
struct WordTraits {
    bool hasDigit = false;
    bool hasLower = false;     // a small Latin letter
    int latinLetters = 0;      // Latin letters, accented ones included
    bool hasAccent = false;    // a Latin letter outside ASCII
    bool otherScript = false;  // a letter of another script (Greek, Cyrillic, Han...)
};
WordTraits TraitsOf(std::string_view word);

// The word with its accented Latin letters written without their accents
// (é as e, æ as ae, ß as ss) and ’ as ', for dictionaries that spell
// borrowed words without them.
std::string FoldAccents(std::string_view word);

}  // namespace speller
