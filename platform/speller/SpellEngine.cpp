/*
 * Finds a Hunspell dictionary pair, loads it and decides which words of a text count as misspelt.
 * ForProcess resolves the environment's choice to two file paths and reuses the engine held by
 * Current() while the .dic path stays the same. A word passes first through cheap exemptions based
 * on its traits, then through the dictionary, and last through a second lookup with its accents
 * folded. Suggestions are kept in the engine, so they go when it is replaced.
 */
#include "platform/speller/SpellEngine.h"

#include <unistd.h>
#include <hunspell/hunspell.hxx>

#include <cstdlib>
#include <fstream>

#include "platform/speller/WordTokens.h"

namespace speller {

namespace {

bool Readable(const std::string& path) {
    return access(path.c_str(), R_OK) == 0;
}

bool EndsWith(std::string_view s, std::string_view end) {
    // The size test comes first because the subtraction would wrap for a string shorter than the
    // ending.
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Whether the dictionary's alphabet (its TRY letters) reaches beyond Latin:
// then words of other scripts are its own and are checked.
bool CoversOtherScripts(const std::string& aff) {
    std::ifstream in(aff);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("TRY", 0) != 0) continue;
        const WordTraits t = TraitsOf(line.substr(3));
        // The first TRY line decides. A file that has none, or that cannot be opened, counts as
        // Latin only.
        return t.otherScript;
    }
    return false;
}

}  // namespace

SpellEngine::SpellEngine(std::unique_ptr<Hunspell> hunspell, std::string dic, bool otherScripts)
    : hunspell_(std::move(hunspell)), dic_(std::move(dic)), checksOtherScripts_(otherScripts) {}

SpellEngine::~SpellEngine() = default;

bool SpellEngine::FindDictionary(std::string_view spec, std::string* aff, std::string* dic) {
    std::string stem(spec);
    // Both endings are four characters long, so "en_US.dic" becomes "en_US" and either file of a
    // pair leads to the same stem.
    if (EndsWith(stem, ".dic") || EndsWith(stem, ".aff")) stem.resize(stem.size() - 4);
    std::vector<std::string> candidates;
    if (stem.find('/') != std::string::npos) {
        candidates.push_back(stem);
    } else if (!stem.empty()) {
        // These folders are tried before the system's. With "/a::/b" and en_US the candidates are
        // /a/en_US and /b/en_US; the empty entry is skipped.
        if (const char* dicpath = getenv("DICPATH"); dicpath && *dicpath) {
            std::string_view paths = dicpath;
            while (!paths.empty()) {
                const size_t colon = paths.find(':');
                const std::string_view folder = paths.substr(0, colon);
                if (!folder.empty()) candidates.push_back(std::string(folder) + "/" + stem);
                // Without this exit, npos + 1 would wrap to 0, nothing would be removed and the
                // loop would not end.
                if (colon == std::string_view::npos) break;
                paths.remove_prefix(colon + 1);
            }
        }
        for (const char* folder :
             {"/usr/share/hunspell/", "/usr/share/myspell/", "/usr/share/myspell/dicts/"})
            candidates.push_back(folder + stem);
    }
    for (const std::string& c : candidates) {
        // Both halves must be in the same folder. When no candidate qualifies, *aff and *dic are
        // left as they were.
        if (Readable(c + ".aff") && Readable(c + ".dic")) {
            *aff = c + ".aff";
            *dic = c + ".dic";
            return true;
        }
    }
    return false;
}

std::unique_ptr<SpellEngine> SpellEngine::Load(const std::string& aff, const std::string& dic) {
    if (!Readable(aff) || !Readable(dic)) return nullptr;
    auto hunspell = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SpellEngine>(
        new SpellEngine(std::move(hunspell), dic, CoversOtherScripts(aff)));
}

namespace {

// Kept for the process, as a word processor stays loaded: the dictionary
// takes a while to read and the suggestions are costly.
std::shared_ptr<SpellEngine>& Current() {
    // The pointer is never deleted, so no destructor runs for the engine at process exit.
    static auto* current = new std::shared_ptr<SpellEngine>;
    return *current;
}

}  // namespace

bool SpellEngine::Loaded() {
    return Current() != nullptr;
}

std::shared_ptr<SpellEngine> SpellEngine::ForProcess(std::string* error) {
    std::shared_ptr<SpellEngine>& current = Current();
    const char* chosen = getenv("CURAT_DICTIONARY");
    const std::string spec = chosen && *chosen ? chosen : "en_US";
    std::string aff, dic;
    // The lookup runs on every call, even with an engine loaded, so a changed variable takes
    // effect at once and a pair that has disappeared gives null.
    if (!FindDictionary(spec, &aff, &dic)) {
        if (error) *error = "no dictionary \"" + spec + "\" (its .aff and .dic files)";
        return nullptr;
    }
    if (current && current->dictionary() == dic) return current;
    std::shared_ptr<SpellEngine> engine = Load(aff, dic);
    if (!engine) {
        if (error) *error = "cannot read the dictionary " + dic;
        return nullptr;
    }
    // Replaced only after a successful load. Callers still holding the old engine keep it alive
    // through their own shared_ptr.
    current = engine;
    return engine;
}

bool SpellEngine::IsMisspelt(std::string_view word) {
    const WordTraits t = TraitsOf(word);
    if (t.hasDigit) return false;
    if (t.otherScript && !checksOtherScripts_) return false;
    // "NASA" is skipped, but a lone "B" has fewer than two letters and goes on to the dictionary.
    if (t.latinLetters >= 2 && !t.hasLower && !t.otherScript) return false;  // in capitals
    if (t.latinLetters == 0 && !t.otherScript) return false;
    const std::string text(word);
    if (hunspell_->spell(text)) return false;
    // The bytes are the UTF-8 form of the curly apostrophe, which also earns a word the second
    // lookup.
    if (t.hasAccent || text.find("\xE2\x80\x99") != std::string::npos) {
        const std::string folded = FoldAccents(text);
        if (folded != text && hunspell_->spell(folded)) return false;
    }
    return true;
}

std::vector<std::string> SpellEngine::MisspeltWords(std::string_view text) {
    std::vector<std::string> misspelt;
    for (std::string_view word : SplitWords(text))
        if (IsMisspelt(word)) misspelt.emplace_back(word);
    return misspelt;
}

// The reference stays valid while other words are added, since unordered_map does not move its
// elements, but ForgetSuggestions ends it. An empty list is kept too, and the key is the exact
// spelling, so "Teh" and "teh" are separate entries.
const std::vector<std::string>& SpellEngine::Suggestions(std::string_view word) {
    const std::string key(word);
    auto found = suggestions_.find(key);
    if (found != suggestions_.end()) return found->second;
    return suggestions_.emplace(key, hunspell_->suggest(key)).first->second;
}

}  // namespace speller
