/*
 * Cuts UTF-8 text into words, and describes or simplifies a single word. All three public
 * functions walk the bytes with Decode and move on by the length it reports, which is at least 1
 * even for malformed input, so a walk always ends. SplitWords and TraitsOf then act on the class
 * KindOf gives the code point, while FoldAccents asks LatinBase for its plain spelling. SplitWords
 * returns views into the caller's text, which must outlive them.
 */
#include "platform/speller/WordTokens.h"

#include <string>

namespace speller {

namespace {

// One code point of UTF-8 at text[i]; *len receives its length (1 for a
// malformed byte, which is then no letter).
char32_t Decode(std::string_view text, size_t i, size_t* len) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length: 0xC3 >> 5 is 6, so 2 bytes; 0xE4 >> 4 is
    // 14, so 3. A continuation byte such as 0xA9 matches none and gives 0.
    int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    // A sequence cut off by the end of the text counts as malformed, which also keeps the loop
    // below inside the view.
    if (n == 0 || i + n > text.size()) {
        *len = 1;
        return 0xFFFD;
    }
    // The shift leaves only the payload bits of the first byte, 0x1F for n = 2. For C3 A9 that is
    // 3, and the loop makes (3 << 6) | 0x29 = 0xE9, é.
    char32_t cp = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
            *len = 1;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    *len = static_cast<size_t>(n);
    return cp;
}

// U+0100 to U+017F without their accents; '?' marks the ligatures.
constexpr std::string_view kExtendedA =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo??"
    "RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
// LatinBase indexes the table with cp - 0x100, so it needs exactly one character for each of the
// 128 code points.
static_assert(kExtendedA.size() == 0x80);

// The unaccented spelling of a Latin letter, or "" for anything else.
std::string_view LatinBase(char32_t cp) {
    // Indexed by cp - 0xC0. The two empty entries are 0xD7 and 0xF7, the multiplication and
    // division signs, which are no letters.
    static constexpr std::string_view kLatin1[] = {
        "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
        "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "ss",
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
        "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};
    if (cp < 0x80) {
        // The returned views point into static storage, so they stay valid after the call.
        static constexpr std::string_view kLetters =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        if (cp >= 'A' && cp <= 'Z') return kLetters.substr(cp - 'A', 1);
        if (cp >= 'a' && cp <= 'z') return kLetters.substr(26 + cp - 'a', 1);
        return {};
    }
    if (cp >= 0xC0 && cp <= 0xFF) return kLatin1[cp - 0xC0];
    if (cp >= 0x100 && cp <= 0x17F) {
        // The table has room for one character per code point, so the ligatures that need two are
        // answered here and their '?' is not reached.
        switch (cp) {
            case 0x132:
                return "IJ";
            case 0x133:
                return "ij";
            case 0x152:
                return "OE";
            case 0x153:
                return "oe";
            default:
                return kExtendedA.substr(cp - 0x100, 1);
        }
    }
    return {};
}

enum class Kind { Other, Digit, Latin, Letter, Joiner };

// The order of the tests matters: joiners and plain Latin letters are taken out first, so the
// remaining ASCII can be dismissed in one step, and whatever no range claims at the end is a
// letter of another script, such as U+4E2D.
Kind KindOf(char32_t cp) {
    if (cp >= '0' && cp <= '9') return Kind::Digit;
    if (cp == '\'' || cp == '-' || cp == 0x2019 || cp == 0x2010 || cp == 0x2011)
        return Kind::Joiner;
    if (!LatinBase(cp).empty()) return Kind::Latin;
    if (cp < 0x80) return Kind::Other;
    // Latin letters for which LatinBase has no spelling; they count as Latin but FoldAccents
    // leaves them as they are.
    if (cp == 0xAA || cp == 0xBA || (cp >= 0x180 && cp <= 0x24F) || (cp >= 0x1E00 && cp <= 0x1EFF))
        return Kind::Latin;
    if (cp >= 0x300 && cp <= 0x36F) return Kind::Latin;  // combining accents stay with their letter
    // Punctuation, symbols, spaces, arrows, shapes, emoji and the like.
    if (cp < 0xC0 || cp == 0xD7 || cp == 0xF7 || (cp >= 0x2000 && cp <= 0x2BFF) ||
        (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
        (cp >= 0xFF00 && cp <= 0xFF0F) || (cp >= 0xFF1A && cp <= 0xFF20) || cp >= 0x1F000 ||
        cp == 0xFFFD || (cp >= 0xE000 && cp <= 0xF8FF))
        return Kind::Other;
    return Kind::Letter;
}

bool InWord(Kind k) {
    return k == Kind::Digit || k == Kind::Latin || k == Kind::Letter;
}

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        size_t len = 0;
        if (!InWord(KindOf(Decode(text, i, &len)))) {
            i += len;
            continue;
        }
        const size_t start = i;
        i += len;
        while (i < text.size()) {
            const Kind k = KindOf(Decode(text, i, &len));
            if (InWord(k)) {
                i += len;
                continue;
            }
            // A joiner counts only between two word characters.
            size_t next = 0;
            // In "a--b" the first hyphen is followed by another joiner, so the word ends at "a"
            // and the outer loop skips both hyphens. In "dogs'" nothing follows the apostrophe, so
            // it stays outside the word.
            if (k == Kind::Joiner && i + len < text.size() &&
                InWord(KindOf(Decode(text, i + len, &next)))) {
                // Steps over the joiner and the word character after it, which has just been
                // decoded.
                i += len + next;
                continue;
            }
            break;
        }
        words.push_back(text.substr(start, i - start));
    }
    return words;
}

WordTraits TraitsOf(std::string_view word) {
    WordTraits t;
    size_t len = 0;
    for (size_t i = 0; i < word.size(); i += len) {
        const char32_t cp = Decode(word, i, &len);
        const Kind k = KindOf(cp);
        if (k == Kind::Digit) {
            t.hasDigit = true;
        } else if (k == Kind::Latin) {
            const std::string_view base = LatinBase(cp);
            // A combining accent marks the word as accented without counting as a letter, so é has
            // latinLetters 1 whether it is one code point or e followed by U+0301.
            if (cp >= 0x300 && cp <= 0x36F) {
                t.hasAccent = true;
                continue;
            }
            ++t.latinLetters;
            if (cp >= 0x80) t.hasAccent = true;
            // Letters beyond Latin Extended-A have no base here; take them as small.
            if (base.empty() || (base[0] >= 'a' && base[0] <= 'z')) t.hasLower = true;
        } else if (k == Kind::Letter) {
            t.otherScript = true;
        }
    }
    return t;
}

std::string FoldAccents(std::string_view word) {
    std::string out;
    // The result is never longer than the input: é goes from 2 bytes to 1, æ from 2 to 2, ’ from 3
    // to 1.
    out.reserve(word.size());
    size_t len = 0;
    for (size_t i = 0; i < word.size(); i += len) {
        const char32_t cp = Decode(word, i, &len);
        if (cp == 0x2019) {
            out += '\'';
        } else if (cp >= 0x300 && cp <= 0x36F) {
            // a combining accent: the letter before it is already written
        } else if (const std::string_view base = LatinBase(cp); cp >= 0x80 && !base.empty()) {
            out += base;
        } else {
            // Copies the original bytes, so other scripts, ASCII and malformed bytes pass through
            // unchanged.
            out.append(word, i, len);
        }
    }
    return out;
}

}  // namespace speller
