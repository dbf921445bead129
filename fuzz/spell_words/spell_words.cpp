// Cutting any text into words and judging them: every word is a non-empty
// piece of the text that starts and ends with a word character (never with
// an apostrophe or a hyphen), the pieces come in order without overlapping,
// and the dictionary answers for each without trouble.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/speller/SpellEngine.h"
#include "platform/speller/WordTokens.h"

static void Check(bool ok, const char* what) {
    if (!ok) {
        fprintf(stderr, "broken: %s\n", what);
        abort();
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static speller::SpellEngine* engine = [] {
        std::string aff, dic;
        if (!speller::SpellEngine::FindDictionary("en_US", &aff, &dic))
            return (speller::SpellEngine*)nullptr;
        return speller::SpellEngine::Load(aff, dic).release();
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const char* end = text.data();
    for (std::string_view word : speller::SplitWords(text)) {
        Check(!word.empty(), "an empty word");
        Check(word.data() >= end && word.data() + word.size() <= text.data() + text.size(),
              "a word outside the text or out of order");
        end = word.data() + word.size();
        for (char edge : {word.front(), word.back()})
            Check(edge != '\'' && edge != '-', "a word that starts or ends with a joiner");
        speller::FoldAccents(word);
        if (engine) engine->IsMisspelt(word);
    }
    return 0;
}
