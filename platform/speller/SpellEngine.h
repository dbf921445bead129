#pragma once
// The spelling engine behind the word processor's object model: one
// Hunspell dictionary, the checker's rules for what counts as a word to
// check, and the suggestions for each word kept for as long as the engine
// lives (Hunspell takes tens of milliseconds per suggestion list).
//
// The rules are a word processor's defaults: words with digits and words in
// capitals are not checked; apostrophes and hyphens join the parts of one
// word; a word in a script the dictionary does not cover is not checked;
// and since dictionaries of English spell borrowed words without accents
// (cafe, naive), a word whose accented letters fold to a dictionary word is
// right, as the word processor takes "café".
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Hunspell;

namespace speller {

class SpellEngine {
  public:
    ~SpellEngine();
    SpellEngine(const SpellEngine&) = delete;
    SpellEngine& operator=(const SpellEngine&) = delete;

    // The dictionary `spec` names: a name (en_US) looked up in $DICPATH and
    // the system's dictionary folders, or a path to its .dic or .aff file or
    // to the two files' common stem. False when the pair is not there.
    static bool FindDictionary(std::string_view spec, std::string* aff, std::string* dic);

    // The engine for $CURAT_DICTIONARY (en_US when unset), shared by the
    // whole process and loaded again only when the variable names another
    // dictionary. Null, with *error saying why, when there is none.
    static std::shared_ptr<SpellEngine> ForProcess(std::string* error);
    // Whether ForProcess has loaded a dictionary in this process.
    static bool Loaded();

    // Loads a dictionary pair; null when either file cannot be read.
    static std::unique_ptr<SpellEngine> Load(const std::string& aff, const std::string& dic);

    const std::string& dictionary() const { return dic_; }

    // Whether one word (as SplitWords gives it) is misspelt.
    bool IsMisspelt(std::string_view word);
    // The misspelt words of a text, as they stand in it, in order.
    std::vector<std::string> MisspeltWords(std::string_view text);
    // Suggestions for a word, best first; computed once per word.
    const std::vector<std::string>& Suggestions(std::string_view word);
    size_t cachedSuggestions() const { return suggestions_.size(); }
    void ForgetSuggestions() { suggestions_.clear(); }

  private:
    SpellEngine(std::unique_ptr<Hunspell> hunspell, std::string dic, bool otherScripts);

    std::unique_ptr<Hunspell> hunspell_;
    std::string dic_;
    bool checksOtherScripts_;
    std::unordered_map<std::string, std::vector<std::string>> suggestions_;
};

}  // namespace speller
