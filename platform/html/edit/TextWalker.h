#pragma once
// The text model of ranges: a character is one UTF-16 code unit of a text
// node that a reader sees (text under the root, outside scripts, styles and
// the head). Moving by characters, by words, extracting text and searching
// all count the same way, so a text put of N code units followed by a move
// of the start back by N covers exactly the new text.
//
// Block boundaries, BR and images are not characters, but they end words
// and no match of a search runs across them; nor is the white space that
// stands among blocks, which the page never shows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/html/edit/Position.h"

namespace html {

class Text;

class TextWalker {
  public:
    // Find flags, as the engine's text-range search takes them.
    static constexpr int32_t kWholeWord = 2;
    static constexpr int32_t kMatchCase = 4;

    explicit TextWalker(const Node* root) : root_(root) {}

    // Moves `from` by `count` characters (negative: backward); `moved`
    // gets the number actually moved (smaller at the ends of the root).
    Position MoveByCharacters(Position from, int64_t count, int64_t* moved) const;
    // Moves to the start of the next (or previous) word, `count` times.
    Position MoveByWords(Position from, int64_t count, int64_t* moved) const;
    // The start and end of the word that holds `at` (a word with its
    // trailing spaces, as the engine selects it).
    Position WordStart(Position at) const;
    Position WordEnd(Position at) const;

    // The text between a and b (a <= b), block breaks and BR as CR LF.
    std::u16string TextBetween(Position a, Position b) const;
    // The number of characters between a and b (a <= b).
    size_t CountBetween(Position a, Position b) const;

    // Searches from `from` forward (limit > 0) or backward (limit < 0) over
    // at most |limit| characters. On a match, sets *start and *end.
    bool Find(Position from, int64_t limit, std::u16string_view needle, int32_t flags,
              Position* start, Position* end) const;

    // White space standing among blocks (a page's line breaks between its
    // paragraphs, items, rows): collapsed away on the page, so no text.
    static bool CollapsedAmongBlocks(const Text* t);

    static bool IsWordChar(char16_t c);
    static bool IsSpace(char16_t c);
    static char16_t Fold(char16_t c);

    // The next visible, non-empty text node after `n` (after its whole
    // subtree; with `enter`, starting at n's own start instead). `crossed` is
    // set when a break (block edge, BR, image) lies on the way.
    Text* NextFrom(const Node* n, bool enter, bool* crossed) const;
    // The same backward: the text before `n` (with `enter`, n's own end).
    Text* PrevFrom(const Node* n, bool enter, bool* crossed) const;
    // The text node and offset of the first character at or after `p`
    // (null at the end); `crossed` as above, from p.
    Text* TextAtOrAfter(Position p, size_t* offset, bool* crossed) const;
    Text* TextAtOrBefore(Position p, size_t* offset, bool* crossed) const;

  private:
    // NextFrom and PrevFrom: one walk, in the given direction.
    Text* Walk(const Node* n, bool enter, bool* crossed, bool forward) const;
    bool Visible(const Node* n) const;
    const Node* root_;
};

}  // namespace html
