#pragma once
// Spell marking: every misspelt word of the document wrapped in a mark, a
// SPAN carrying SpellMarkId and a style that repeats the wave image along
// its bottom edge, and the marks taken out again. The marks are ordinary
// elements of the document: whatever reads the markup while marking is on
// receives them, which is why the Source view and the Quick View strip them
// first.
//
// Words are judged by the word processor, as the spell check judges them.
// Each mark is one undo step; each search starts where the previous mark
// ended, so a word listed twice marks two successive occurrences.
#include <string>
#include <string_view>
#include <vector>

#include "proofing/CheckedWords.h"

namespace proofing {

// Written into every mark and looked for (with case) when taking them out.
inline constexpr std::u16string_view SpellMarkId = u"5C1B7E42-9A3D-4F06-B8E1-2D7A6C903F15";

// The attribute text of a mark whose wave image is the file `wavePath`.
std::u16string SpellMarkAttributes(std::string_view wavePath);

class SpellMarker {
  public:
    // Collects the misspelt words and marks each, from the top of the
    // document. Nothing without a document.
    void MarkMisspelledWords();
    // Takes every mark out, keeping what it holds, as one undo step.
    // Nothing without a document.
    void StripSpellMarks();

    // The words the last collection found, in document order.
    const std::vector<CheckedWord>& MisspelledWords() const { return words_; }

  private:
    void CollectMisspelledWords();
    // `distance`: how far the search may go. True when the word was marked.
    bool MarkWord(const std::string& word, LONG distance);

    std::vector<CheckedWord> words_;
    // The next search starts at the top of the document.
    bool fromTop_ = true;
};

}  // namespace proofing
