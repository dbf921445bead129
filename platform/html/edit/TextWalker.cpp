/*
 * Walks the non-empty text nodes below root_ in document order, either way, and uses that walk to
 * move positions by characters or words, extract and count text, and search it. TextAtOrAfter and
 * TextAtOrBefore turn a Position into a first text node and offset; the operations then loop with
 * NextFrom or PrevFrom, both served by Walk. A `crossed` flag reports breaks on the way: the walk
 * sets it but does not clear it, so a caller that reads it must reset it after each gap.
 * CharCursor feeds the word moves, while RunSearch searches one unbroken run at a time and
 * MapMatch turns buffer offsets back into positions.
 */
#include "platform/html/edit/TextWalker.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/Element.h"

namespace html {

namespace {

// Elements that stand for something on the page other than text: words
// and matches end at them.
bool IsBreak(const Node* n) {
    const Element* e = AsElement(n);
    if (!e) return false;
    if (IsFlowBlock(e)) return true;
    switch (e->tagId()) {
        case TAGID_BR:
        case TAGID_IMG:
        case TAGID_HR:
        case TAGID_INPUT:
        case TAGID_SELECT:
        case TAGID_TEXTAREA:
        case TAGID_IFRAME:
        case TAGID_OBJECT:
        case TAGID_EMBED:
            return true;
        default:
            return false;
    }
}

bool Hidden(const Node* n) {
    return IsHiddenContainer(AsElement(n));
}

// Used only to decide whether blank text next to the node is dropped, so it names list and table
// parts whatever IsFlowBlock says of them. Adding a tag here changes character counts around it,
// but does not make words end there; that is up to IsBreak.
bool IsBlockBox(const Node* n) {
    const Element* e = AsElement(n);
    if (!e) return false;
    if (IsFlowBlock(e)) return true;
    switch (e->tagId()) {
        case TAGID_LI:
        case TAGID_DT:
        case TAGID_DD:
        case TAGID_UL:
        case TAGID_OL:
        case TAGID_DL:
        case TAGID_DIR:
        case TAGID_MENU:
        case TAGID_TABLE:
        case TAGID_CAPTION:
        case TAGID_TBODY:
        case TAGID_THEAD:
        case TAGID_TFOOT:
        case TAGID_TR:
        case TAGID_HR:
            return true;
        default:
            return false;
    }
}

// True for empty text too. Unlike IsSpace, this leaves out the no-break space 0xA0, so a node
// holding just that character still counts as content.
bool IsBlank(const Text* t) {
    for (char16_t c : t->data())
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f') return false;
    return true;
}

// What stands beside `n` in one direction, blank text and comments passed
// over: a block, the container's edge (null), or anything else.
const Node* Neighbour(const Node* n, bool forward) {
    for (const Node* s = forward ? n->nextSibling() : n->previousSibling(); s;
         s = forward ? s->nextSibling() : s->previousSibling()) {
        if (s->IsComment()) continue;
        if (s->IsText() && IsBlank(static_cast<const Text*>(s))) continue;
        return s;
    }
    return nullptr;
}

// The one test for text the walk may return. The length check guarantees at least one character,
// which lets callers read data()[0] or data()[length - 1] and step an offset down from length()
// without checking again.
Text* AsLiveText(const Node* n) {
    if (!n || !n->IsText()) return nullptr;
    auto* t = static_cast<Text*>(const_cast<Node*>(n));
    return t->length() > 0 && !TextWalker::CollapsedAmongBlocks(t) ? t : nullptr;
}

}  // namespace

bool TextWalker::IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == 0xA0 ||
           c == 0x3000 || (c >= 0x2000 && c <= 0x200B);
}

// Above ASCII, whatever is not listed as space or punctuation is a word character. That includes
// both halves of a surrogate pair, so a word move does not stop between them.
bool TextWalker::IsWordChar(char16_t c) {
    if (c < 0x80)
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
               c == u'_';
    if (IsSpace(c)) return false;
    if (c >= 0x2000 && c <= 0x206F) return false;  // general punctuation
    if (c >= 0x3000 && c <= 0x303F) return false;  // CJK punctuation
    if (c == 0xAB || c == 0xBB || c == 0xA1 || c == 0xBF || c == 0xB7) return false;
    return true;
}

// Maps one code unit to exactly one code unit. The search depends on this: offsets in the folded
// buffer must equal offsets in the node's own text.
char16_t TextWalker::Fold(char16_t c) {
    if (c < 0x80) return (c >= u'A' && c <= u'Z') ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 &&
        c != 0x17F) {
        // Latin Extended-A pairs: even upper, odd lower, with a shift past
        // 0x138 and 0x149.
        bool shifted = (c > 0x138 && c < 0x149) || c > 0x178;
        // 0x100 is even and unshifted, so it folds to 0x101; 0x139 is odd and shifted, so it folds
        // to 0x13A; from 0x14A the even ones are upper again, until 0x179 shifts once more.
        bool upper = shifted ? (c & 1) : !(c & 1);
        // The lower case partner of 0x178 lies outside this block, in Latin-1, so the plus-one
        // rule can't reach it.
        if (c == 0x178) return 0xFF;
        return upper ? c + 1 : c;
    }
    return c;
}

// In "<ul>\n<li>" the newline has the container's edge before it and a block after it, so it is
// dropped. In "<b>a</b> <p>" an inline element stands before the space, so it stays. Blank text
// that is alone in its parent has neither neighbour and stays as well.
bool TextWalker::CollapsedAmongBlocks(const Text* t) {
    if (!IsBlank(t)) return false;
    const Element* parent = t->parentElement();
    // In these elements white space is content, so it is kept even between blocks.
    if (!parent || parent->Is(TAGID_PRE) || parent->Is(TAGID_TEXTAREA) ||
        parent->Is(TAGID_LISTING) || parent->Is(TAGID_XMP) || parent->Is(TAGID_PLAINTEXT))
        return false;
    const Node* before = Neighbour(t, false);
    const Node* after = Neighbour(t, true);
    // A block on one side at least, and a block or the edge on the other.
    return (before || after) && (!before || IsBlockBox(before)) && (!after || IsBlockBox(after));
}

// The node itself is not tested for hiding, just its ancestors up to and including root_. A node
// that is not below root_ ends the loop without meeting it and counts as not visible.
bool TextWalker::Visible(const Node* n) const {
    for (const Node* x = n; x; x = x->parent()) {
        if (x != n && Hidden(x)) return false;
        if (x == root_) return true;
    }
    return false;
}

Text* TextWalker::NextFrom(const Node* x, bool enter, bool* crossed) const {
    return Walk(x, enter, crossed, true);
}

Text* TextWalker::PrevFrom(const Node* x, bool enter, bool* crossed) const {
    return Walk(x, enter, crossed, false);
}

// With `enter` true, x itself and its content are candidates; with false, the walk starts by
// leaving x. Each round either climbs to the parent, or takes a node and looks inside it, so
// `enter` says whether the next x has still to be looked at.
Text* TextWalker::Walk(const Node* x, bool enter, bool* crossed, bool forward) const {
    bool dummy = false;
    if (!crossed) crossed = &dummy;
    while (x) {
        if (!enter) {
            // Leave x on the side we walk to: its sibling there, or out of its parent.
            if (x == root_) return nullptr;
            if (const Node* s = forward ? x->nextSibling() : x->previousSibling()) {
                x = s;
            } else {
                x = x->parent();
                if (!x || x == root_) return nullptr;
                // Leaving a flow block is a break just as entering one is (below). Without this,
                // "<div>ab</div>cd" would read as the single word "abcd".
                if (IsFlowBlock(AsElement(x))) *crossed = true;
                continue;
            }
        }
        enter = false;
        // Enter x at the end we come from.
        if (Text* t = AsLiveText(x)) return t;
        if (x->IsElement()) {
            // `enter` is already false here, so the next round steps past the hidden element
            // without visiting its children.
            if (Hidden(x)) continue;
            if (IsBreak(x)) *crossed = true;
            if (const Node* c = forward ? x->firstChild() : x->lastChild()) {
                x = c;
                enter = true;
            }
        }
    }
    return nullptr;
}

Text* TextWalker::TextAtOrAfter(Position p, size_t* offset, bool* crossed) const {
    *offset = 0;
    if (!p.node) return nullptr;
    if (p.node->IsCharacterData()) {
        // The offset must be strictly inside the text: at {t, length} there is no character after
        // the position, so the answer is the next text node with offset 0.
        if (AsLiveText(p.node) && p.offset < static_cast<CharacterData*>(p.node)->length() &&
            Visible(p.node)) {
            *offset = p.offset;
            return static_cast<Text*>(p.node);
        }
        return NextFrom(p.node, false, crossed);
    }
    // A position in an element lies before child number p.offset, so that child is entered. When
    // there is none, the position is at the element's end and the walk goes on from outside it,
    // noting a break if the element is a flow block.
    if (Node* child = p.node->childAt(p.offset)) return NextFrom(child, true, crossed);
    if (p.node == root_ || !root_->Contains(p.node)) return nullptr;
    if (crossed && IsFlowBlock(AsElement(p.node))) *crossed = true;
    return NextFrom(p.node, false, crossed);
}

Text* TextWalker::TextAtOrBefore(Position p, size_t* offset, bool* crossed) const {
    *offset = 0;
    if (!p.node) return nullptr;
    Text* t = nullptr;
    if (p.node->IsCharacterData()) {
        // Mirrors TextAtOrAfter: at offset 0 no character precedes the position in this node, so
        // the previous text node is taken, with its length as the offset.
        if (AsLiveText(p.node) && p.offset > 0 && Visible(p.node)) {
            *offset = p.offset;
            return static_cast<Text*>(p.node);
        }
        t = PrevFrom(p.node, false, crossed);
    } else if (p.offset > 0 && p.offset <= p.node->childCount()) {
        t = PrevFrom(p.node->childAt(p.offset - 1), true, crossed);
    } else {
        if (p.node == root_ || !root_->Contains(p.node)) return nullptr;
        if (crossed && IsFlowBlock(AsElement(p.node))) *crossed = true;
        t = PrevFrom(p.node, false, crossed);
    }
    if (t) *offset = t->length();
    return t;
}

// Breaks cost nothing here: going from "ab" to "cd" in the next paragraph counts characters alone.
// When the text runs out, the result is the far edge of the last text node seen and *moved holds
// the shorter distance; with no text at all, `from` comes back and *moved is 0.
Position TextWalker::MoveByCharacters(Position from, int64_t count, int64_t* moved) const {
    *moved = 0;
    if (count == 0) return from;
    Position last = from;
    size_t off = 0;
    if (count > 0) {
        uint64_t left = static_cast<uint64_t>(count);
        for (Text* t = TextAtOrAfter(from, &off, nullptr); t; t = NextFrom(t, false, nullptr)) {
            size_t avail = t->length() - off;
            // Using <= keeps the result in the earlier node when the count ends exactly at its
            // edge. With "abc" then "de", 3 from the start gives {abc, 3}, not {de, 0}; 4 leaves 1
            // over and gives {de, 1}.
            if (left <= avail) {
                *moved = count;
                return {t, off + static_cast<size_t>(left)};
            }
            left -= avail;
            last = {t, t->length()};
            off = 0;
        }
        *moved = count - static_cast<int64_t>(left);
        return last;
    }
    // Negating the most negative int64_t would overflow, so one is added before the negation and
    // again after it, in unsigned arithmetic. For -5 this is -(-4) + 1 = 5.
    uint64_t left = static_cast<uint64_t>(-(count + 1)) + 1;
    for (Text* t = TextAtOrBefore(from, &off, nullptr); t;
         t = PrevFrom(t, false, nullptr), off = t ? t->length() : 0) {
        if (left <= off) {
            *moved = count;
            return {t, off - static_cast<size_t>(left)};
        }
        left -= off;
        last = {t, 0};
    }
    *moved = -static_cast<int64_t>(static_cast<uint64_t>(-(count + 1)) + 1 - left);
    return last;
}

namespace {

// Reads characters one by one in either direction, noting breaks.
class CharCursor {
  public:
    CharCursor(const TextWalker& w, Position p, bool forward) : w_(w), forward_(forward) {
        t_ = forward ? w.TextAtOrAfter(p, &off_, &crossed_) : w.TextAtOrBefore(p, &off_, &crossed_);
        if (!t_) last_ = p;
    }
    bool AtEnd() const { return t_ == nullptr; }
    // Whether a break lies between the last character read and the next.
    bool Crossed() const { return crossed_; }
    char16_t Peek() const { return forward_ ? t_->data()[off_] : t_->data()[off_ - 1]; }
    void Step() {
        // Cleared at each step, so that Crossed speaks of the latest gap alone. Right after
        // construction it speaks of the gap between the starting position and the first character.
        crossed_ = false;
        if (forward_) {
            if (++off_ < t_->length()) return;
            last_ = {t_, off_};
            t_ = w_.NextFrom(t_, false, &crossed_);
            off_ = 0;
        } else {
            if (--off_ > 0) return;
            last_ = {t_, 0};
            t_ = w_.PrevFrom(t_, false, &crossed_);
            off_ = t_ ? t_->length() : 0;
        }
    }
    // The position between the last character read and the next: forward,
    // in the node of the next character; backward, in the node of the last
    // one read.
    Position Here() const {
        if (!t_) return last_;
        // Backward, a full off_ means the cursor has just entered a new node. Returning last_
        // keeps the position at the start of the node already read instead of at the end of the
        // one before, perhaps across a break. A null last_ means nothing has been read yet.
        if (!forward_ && off_ == t_->length() && !last_.IsNull()) return last_;
        return {t_, off_};
    }

  private:
    const TextWalker& w_;
    bool forward_;
    Text* t_ = nullptr;
    size_t off_ = 0;
    bool crossed_ = false;
    Position last_;
};

}  // namespace

// A forward unit is a run of word characters or one punctuation mark, plus the spaces after it; a
// backward unit skips spaces first. In "foo, bar" forward moves from 0 stop at 3, 5 and 8, and
// backward moves from 8 stop at 5, 3 and 0.
Position TextWalker::MoveByWords(Position from, int64_t count, int64_t* moved) const {
    *moved = 0;
    Position at = from;
    bool forward = count > 0;
    // A count of 0 takes the second branch: -(0 + 1) becomes the largest uint64_t, and adding 1
    // wraps it to 0, so the loop does not run.
    uint64_t want =
        forward ? static_cast<uint64_t>(count) : static_cast<uint64_t>(-(count + 1)) + 1;
    for (uint64_t i = 0; i < want; ++i) {
        CharCursor c(*this, at, forward);
        if (c.AtEnd()) break;
        if (forward) {
            // `first` lets the move pass a break that lies before the first character, so a move
            // can leave the end of a paragraph. Once a character has been read, the next break
            // ends the unit.
            bool first = true;
            if (IsWordChar(c.Peek())) {
                while (!c.AtEnd() && (first || !c.Crossed()) && IsWordChar(c.Peek()))
                    c.Step(), first = false;
            } else if (!IsSpace(c.Peek())) {
                c.Step();
                first = false;
            }
            while (!c.AtEnd() && (first || !c.Crossed()) && IsSpace(c.Peek()))
                c.Step(), first = false;
            at = c.Here();
        } else {
            bool first = true;
            while (!c.AtEnd() && (first || !c.Crossed()) && IsSpace(c.Peek()))
                c.Step(), first = false;
            if (!c.AtEnd() && (first || !c.Crossed())) {
                if (IsWordChar(c.Peek())) {
                    while (!c.AtEnd() && (first || !c.Crossed()) && IsWordChar(c.Peek()))
                        c.Step(), first = false;
                } else {
                    c.Step();
                }
            }
            at = c.Here();
        }
        forward ? ++*moved : --*moved;
    }
    return at;
}

Position TextWalker::WordStart(Position at) const {
    CharCursor c(*this, at, false);
    bool first = true;
    while (!c.AtEnd() && (first || !c.Crossed()) && IsWordChar(c.Peek())) c.Step(), first = false;
    // With no word character read, the caller's own position is returned rather than an equivalent
    // one in another node.
    return first ? at : c.Here();
}

Position TextWalker::WordEnd(Position at) const {
    CharCursor c(*this, at, true);
    bool first = true;
    while (!c.AtEnd() && (first || !c.Crossed()) && IsWordChar(c.Peek())) c.Step(), first = false;
    while (!c.AtEnd() && (first || !c.Crossed()) && IsSpace(c.Peek())) c.Step(), first = false;
    return first ? at : c.Here();
}

// Gives "ab\r\ncd" for two paragraphs "ab" and "cd". However many breaks lie in one gap, it yields
// one line end, and breaks before the first or after the last text yield none.
std::u16string TextWalker::TextBetween(Position a, Position b) const {
    std::u16string out;
    size_t off = 0;
    bool crossed = false;
    for (Text* t = TextAtOrAfter(a, &off, &crossed); t; t = NextFrom(t, false, &crossed), off = 0) {
        size_t end = t->length();
        if (t == b.node) {
            end = std::min(end, b.offset);
        } else if (Position::Compare({t, off}, b) >= 0) {
            // Covers an end that is not in a text node the walk returns, such as a place between
            // elements: each text node before b is taken whole, and the first one at or past it
            // stops the loop.
            break;
        }
        if (end <= off) break;
        if (crossed && !out.empty()) out += u"\r\n";
        crossed = false;
        out.append(t->data(), off, end - off);
        if (t == b.node) break;
    }
    return out;
}

// Uses the same bounds as TextBetween but counts no line ends, which keeps it in step with
// MoveByCharacters: "ab" and "cd" in two paragraphs give 4, though TextBetween returns 6 code
// units.
size_t TextWalker::CountBetween(Position a, Position b) const {
    size_t n = 0, off = 0;
    for (Text* t = TextAtOrAfter(a, &off, nullptr); t; t = NextFrom(t, false, nullptr), off = 0) {
        size_t end = t->length();
        if (t == b.node) {
            end = std::min(end, b.offset);
        } else if (Position::Compare({t, off}, b) >= 0) {
            break;
        }
        if (end <= off) break;
        n += end - off;
        if (t == b.node) break;
    }
    return n;
}

namespace {

struct Segment {
    Text* node;
    size_t begin;  // first code unit taken from the node
    size_t bufBegin;
};

// Searches a buffer that Append has filled. Needle and buffer must be folded alike, so text has to
// enter the buffer through Append. The needle must not be empty, since Fits reads its first and
// last character; Find turns empty ones away.
class RunSearch {
  public:
    RunSearch(std::u16string_view needle, int32_t flags)
        : matchCase_(flags & TextWalker::kMatchCase), wholeWord_(flags & TextWalker::kWholeWord) {
        needle_.assign(needle);
        if (!matchCase_)
            for (char16_t& c : needle_) c = TextWalker::Fold(c);
        // Horspool skips, keyed on the low byte (characters sharing it take
        // the smallest skip, which keeps the search exact).
        size_t n = needle_.size();
        skip_.fill(n);
        // Going left to right lets a later, smaller skip overwrite an earlier one. The last
        // character is left out, as its own skip would be 0 and the search would stand still.
        for (size_t j = 0; j + 1 < n; ++j) skip_[needle_[j] & 0xFF] = n - 1 - j;
    }
    size_t FindFrom(const std::u16string& buf, size_t from) const {
        size_t n = needle_.size();
        if (n < 3) return buf.find(needle_, from);
        const char16_t* b = buf.data();
        const char16_t last = needle_.back();
        // i is the buffer index under the needle's last character. For "the" in "a the", i starts
        // at 2 on 't', which skips 2; at 4 the 'e' matches, "th" compares equal, and 4 + 1 - 3 = 2
        // is returned.
        for (size_t i = from + n - 1; i < buf.size(); i += skip_[b[i] & 0xFF])
            if (b[i] == last &&
                std::char_traits<char16_t>::compare(b + i + 1 - n, needle_.data(), n - 1) == 0)
                return i + 1 - n;
        return std::u16string::npos;
    }
    void Append(std::u16string& buf, const std::u16string& data, size_t from, size_t n) const {
        size_t at = buf.size();
        buf.append(data, from, n);
        if (!matchCase_)
            for (size_t i = at; i < buf.size(); ++i) buf[i] = TextWalker::Fold(buf[i]);
    }
    bool Fits(const std::u16string& buf, size_t pos) const {
        if (!wholeWord_) return true;
        size_t end = pos + needle_.size();
        // A side is checked only when the needle has a word character there. "cat" is refused in
        // "cats" because 's' follows it, while a needle starting with "(" may directly follow a
        // letter. The buffer's edges count as word edges.
        if (TextWalker::IsWordChar(needle_.front()) && pos > 0 &&
            TextWalker::IsWordChar(buf[pos - 1]))
            return false;
        if (TextWalker::IsWordChar(needle_.back()) && end < buf.size() &&
            TextWalker::IsWordChar(buf[end]))
            return false;
        return true;
    }
    size_t First(const std::u16string& buf) const {
        for (size_t pos = FindFrom(buf, 0); pos != std::u16string::npos;
             pos = FindFrom(buf, pos + 1))
            if (Fits(buf, pos)) return pos;
        return std::u16string::npos;
    }
    size_t Last(const std::u16string& buf) const {
        if (buf.size() < needle_.size()) return std::u16string::npos;
        // The test for 0 is what ends the loop: pos - 1 would wrap to npos, and rfind would start
        // over from the end of the buffer.
        for (size_t pos = buf.rfind(needle_); pos != std::u16string::npos;
             pos = pos == 0 ? std::u16string::npos : buf.rfind(needle_, pos - 1))
            if (Fits(buf, pos)) return pos;
        return std::u16string::npos;
    }
    size_t size() const { return needle_.size(); }

  private:
    std::u16string needle_;
    std::array<size_t, 256> skip_{};
    bool matchCase_, wholeWord_;
};

// The segments must be in ascending bufBegin with the first at 0, so that a segment at or before
// each index exists for upper_bound to step back to.
void MapMatch(const std::vector<Segment>& segs, size_t pos, size_t len, Position* start,
              Position* end) {
    auto seg = [&](size_t i) {
        auto it = std::upper_bound(segs.begin(), segs.end(), i,
                                   [](size_t v, const Segment& s) { return v < s.bufBegin; });
        return *(it - 1);
    };
    Segment s = seg(pos);
    *start = {s.node, s.begin + (pos - s.bufBegin)};
    // The end is found from the last matched character, then moved one past it, so it stays in
    // that character's node. With "ab" and "cd" as segments, matching "b" ends at {ab, 2}, not
    // {cd, 0}; matching "bc" ends at {cd, 1}.
    Segment e = seg(pos + len - 1);
    *end = {e.node, e.begin + (pos + len - 1 - e.bufBegin) + 1};
}

}  // namespace

// The sign of `limit` gives the direction and its size the number of characters read, so a match
// must lie wholly within them: "lo" is not found in "hello" with a limit of 3. Matches may span
// inline elements but not breaks. *start and *end are written only on success.
bool TextWalker::Find(Position from, int64_t limit, std::u16string_view needle, int32_t flags,
                      Position* start, Position* end) const {
    if (needle.empty() || limit == 0) return false;
    RunSearch search(needle, flags);
    std::u16string buf;
    std::vector<Segment> segs;
    size_t off = 0;
    bool crossed = false;
    if (limit > 0) {
        uint64_t left = static_cast<uint64_t>(limit);
        auto flush = [&] {
            size_t pos = search.First(buf);
            if (pos == std::u16string::npos) return false;
            MapMatch(segs, pos, search.size(), start, end);
            return true;
        };
        for (Text* t = TextAtOrAfter(from, &off, &crossed); t && left > 0;
             t = NextFrom(t, false, &crossed), off = 0) {
            // A break closes the run: it is searched before the text after the break is added,
            // which yields the nearest match first and keeps matches from joining two blocks.
            if (crossed && !buf.empty()) {
                if (flush()) return true;
                buf.clear();
                segs.clear();
            }
            crossed = false;
            size_t take = static_cast<size_t>(std::min<uint64_t>(t->length() - off, left));
            segs.push_back({t, off, buf.size()});
            search.Append(buf, t->data(), off, take);
            left -= take;
        }
        // The last run is not followed by a break inside the loop, so it is searched here, also
        // when the limit cut it short.
        return flush();
    }
    uint64_t left = static_cast<uint64_t>(-(limit + 1)) + 1;
    std::vector<Segment> rev;  // newest first; begin/bufBegin hold [begin, end) here
    // The nodes were gathered back to front, so the run is rebuilt in document order before the
    // search. Last then picks the match closest to the starting position.
    auto flush = [&] {
        buf.clear();
        segs.clear();
        for (auto it = rev.rbegin(); it != rev.rend(); ++it) {
            segs.push_back({it->node, it->begin, buf.size()});
            search.Append(buf, it->node->data(), it->begin, it->bufBegin - it->begin);
        }
        size_t pos = search.Last(buf);
        if (pos == std::u16string::npos) return false;
        MapMatch(segs, pos, search.size(), start, end);
        return true;
    };
    for (Text* t = TextAtOrBefore(from, &off, &crossed); t && left > 0;
         t = PrevFrom(t, false, &crossed), off = t ? t->length() : 0) {
        if (crossed && !rev.empty()) {
            if (flush()) return true;
            rev.clear();
        }
        crossed = false;
        size_t take = static_cast<size_t>(std::min<uint64_t>(off, left));
        // The characters nearest the starting position are taken: with off 5 and 3 left, the piece
        // is [2, 5).
        rev.push_back({t, off - take, off});
        left -= take;
    }
    return !rev.empty() && flush();
}

}  // namespace html
