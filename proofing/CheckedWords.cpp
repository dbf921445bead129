/*
 * Prepares text for a spell check and places its findings. The body's plain text is cut into
 * pieces that remember their offsets, the errors found in a piece are turned into offsets in the
 * whole text, and from two such offsets comes the reach of the next search.
 */
#include "proofing/CheckedWords.h"

#include <algorithm>

#include "editing/ExtractPlainText.h"
#include "host/EngineOperations.h"
#include "platform/base/Utf.h"
#include "platform/com/Bstr.h"
#include "platform/html/edit/TextWalker.h"

namespace proofing {
namespace {

// The document's text runs longer than the checked text where white space
// is collapsed in one and not the other (indented markup, preformatted
// text); a few times the distance, and a little more, covers that.
constexpr size_t kWindowFactor = 4;
constexpr size_t kWindowSlack = 256;

}  // namespace

std::string CheckedText() {
    Bstr markup;
    if (FAILED(host::ReadMarkup(true, markup.put()))) return {};
    return PlainTextOfMarkup(markup.Utf8());
}

std::vector<CheckedWord> SplitCheckedWords(std::string_view text) {
    std::vector<CheckedWord> words;
    for (size_t start = 0; start < text.size();) {
        // Starting one past start steps over the blank that ended the last piece, so the loop
        // always advances. In "a  b" the pieces are "a" at 0, an empty one that is dropped, and
        // "b" at 3.
        size_t blank = text.find(' ', start + 1);
        if (blank == std::string_view::npos) blank = text.size();
        CheckedWord word;
        for (size_t i = start; i < blank; ++i) {
            if (text[i] == ' ') continue;
            if (word.text.empty()) word.offset = i;
            word.text += text[i];
        }
        if (!word.text.empty() && word.text != "&nbsp;") words.push_back(std::move(word));
        start = blank;
    }
    return words;
}

std::vector<CheckedWord> WholeWordErrors(const CheckedWord& piece,
                                         std::vector<std::string> errors) {
    const std::u16string text = base::Utf8ToUtf16(piece.text);
    auto wordAt = [&](size_t i) {
        return i < text.size() && html::TextWalker::IsWordChar(text[i]);
    };
    std::vector<CheckedWord> kept;
    size_t from = 0;  // the errors come in the piece's order
    for (std::string& error : errors) {
        const std::u16string e = base::Utf8ToUtf16(error);
        if (e.empty()) continue;
        // Tries later occurrences until one stands as a whole word; an error with none is dropped
        // and leaves from where it was.
        for (size_t at = text.find(e, from); at != std::u16string::npos;
             at = text.find(e, at + 1)) {
            const bool starts =
                !html::TextWalker::IsWordChar(e.front()) || at == 0 || !wordAt(at - 1);
            const bool ends = !html::TextWalker::IsWordChar(e.back()) || !wordAt(at + e.size());
            if (!starts || !ends) continue;
            // Offsets count UTF-8 bytes while at counts UTF-16 units: after a single two-byte
            // character, at is 1 but the offset is 2.
            const size_t offset = base::Utf16ToUtf8(text.substr(0, at)).size();
            kept.push_back({std::move(error), piece.offset + offset});
            // A repeated misspelling is then matched to its next occurrence, not to the same one
            // again.
            from = at + e.size();
            break;
        }
    }
    return kept;
}

LONG SearchWindow(size_t from, const CheckedWord& next) {
    // From 10 to a word ending at 19 the distance is 9, giving 9 * 4 + 256 = 292. If the word does
    // not end past from, its own length is used; the cap keeps the result within LONG.
    const size_t distance = next.end() > from ? next.end() - from : next.text.size();
    return static_cast<LONG>(std::min<size_t>(distance * kWindowFactor + kWindowSlack, 0x7FFFFFFF));
}

}  // namespace proofing
