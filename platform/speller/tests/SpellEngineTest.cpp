/*
 * Checks word splitting, accent folding, the verdict on single words, the suggestion cache and the
 * search for dictionaries. The tests use a real en_US dictionary, expected under
 * /usr/share/hunspell, and share one engine loaded from it on first use. The last test also writes
 * a tiny dictionary to a temporary folder and selects it through CURAT_DICTIONARY, so it changes
 * the environment of the whole process while it runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/speller/SpellEngine.h"
#include "platform/speller/WordTokens.h"

namespace {

using speller::SpellEngine;

// The engine is loaded once and kept for all tests, so its suggestion cache carries over from one
// test to the next.
SpellEngine& English() {
    static std::unique_ptr<SpellEngine> engine = [] {
        std::string aff, dic;
        EXPECT_TRUE(SpellEngine::FindDictionary("en_US", &aff, &dic));
        return SpellEngine::Load(aff, dic);
    }();
    return *engine;
}

TEST(SpellWords, TextIsCutAsAWordProcessorCutsIt) {
    // Literals are split after some escapes because a hex escape takes in every hex digit that
    // follows: without the break, the b and e of "ber" would join \x9C. In "3.14" the full stop is
    // no joiner, so two words come out, and the stray byte 0xFF divides "bad" from "byte".
    const struct {
        const char* text;
        std::vector<std::string_view> words;
    } cases[] = {
        {"(word), next.", {"word", "next"}},
        {"don't it\xE2\x80\x99s 'quoted' dogs'", {"don't", "it\xE2\x80\x99s", "quoted", "dogs"}},
        {"well-known -dash- a--b", {"well-known", "dash", "a", "b"}},
        {"caf\xC3\xA9 na\xC3\xAFve \xC3\x9C"
         "ber",
         {"caf\xC3\xA9", "na\xC3\xAFve",
          "\xC3\x9C"
          "ber"}},
        {"2nd R2-D2 3.14", {"2nd", "R2-D2", "3", "14"}},
        {"\xE4\xB8\xAD\xE6\x96\x87\xE3\x80\x82\xD0\x9C\xD0\xB8\xD1\x80",
         {"\xE4\xB8\xAD\xE6\x96\x87", "\xD0\x9C\xD0\xB8\xD1\x80"}},  // the ideographic stop divides
        {"&nbsp; &euro; \xC2\xA0x\xC2\xA0", {"nbsp", "euro", "x"}},
        {"bad\xFF"
         "byte",
         {"bad", "byte"}},
    };
    for (const auto& c : cases) EXPECT_EQ(speller::SplitWords(c.text), c.words) << c.text;
    // Covers one letter that becomes one (è), letters that become two (æ, ß, œ) and the curly
    // apostrophe that becomes a straight one.
    EXPECT_EQ(speller::FoldAccents("Cr\xC3\xA8me \xC3\xA6on \xC3\x9F \xC5\x93uvre it\xE2\x80\x99s"),
              "Creme aeon ss oeuvre it's");
}

// What a word processor's checker says of each word, with a US English
// dictionary and its default options.
TEST(SpellWords, WordsAreJudgedAsAWordProcessorJudgesThem) {
    // Neighbouring rows differ in one respect to pin down a rule: XYZZY in capitals passes where
    // Xyzzy fails, and one bad half makes well-knwon misspelt. Words with digits and words in
    // Chinese or Cyrillic pass under the English dictionary. The word is judged as given, so the
    // trailing apostrophe of "isnt'" is not cut off first.
    const struct {
        const char* word;
        bool misspelt;
    } cases[] = {
        {"hello", false},
        {"Hello", false},
        {"helo", true},
        {"hELLO", true},
        {"NASA", false},
        {"XYZZY", false},
        {"Xyzzy", true},
        {"I", false},
        {"don't", false},
        {"dont", true},
        {"it\xE2\x80\x99s", false},
        {"John's", false},
        {"isnt'", true},
        {"well-known", false},
        {"well-knwon", true},
        {"abc123", false},
        {"2nd", false},
        {"R2-D2", false},
        {"caf\xC3\xA9", false},
        {"na\xC3\xAFve", false},
        {"Z\xC3\xBCrich", false},
        {"caf\xC3\xA9x", true},
        {"\xE4\xB8\xAD\xE6\x96\x87", false},
        {"\xD0\x9C\xD0\xB8\xD1\x80", false},
    };
    for (const auto& c : cases) EXPECT_EQ(English().IsMisspelt(c.word), c.misspelt) << c.word;
    // Errors come in text order and without the punctuation around them: "(smple)" is reported as
    // "smple".
    EXPECT_EQ(English().MisspeltWords("Ths is a (smple) text, isn't it? NASA's R2-D2 works."),
              (std::vector<std::string>{"Ths", "smple"}));
}

TEST(SpellWords, SuggestionsComeOnceAndAreKept) {
    SpellEngine& engine = English();
    // Other tests may have filled the shared cache; without this the count of 1 at the end would
    // depend on what ran before.
    engine.ForgetSuggestions();
    const std::vector<std::string>& first = engine.Suggestions("shrt");
    // Stops the test here if the list is empty.
    ASSERT_FALSE(first.empty());
    EXPECT_NE(std::find(first.begin(), first.end(), "short"), first.end());
    // Compares addresses, not contents: an equal list built anew would fail. It also needs the
    // first reference to stay valid across the second call.
    EXPECT_EQ(&engine.Suggestions("shrt"), &first);  // the cached list itself
    EXPECT_EQ(engine.cachedSuggestions(), 1u);
}

TEST(SpellDictionary, IsFoundByNameOrPathAndMissingOnesFail) {
    std::string aff, dic;
    ASSERT_TRUE(SpellEngine::FindDictionary("en_US", &aff, &dic));
    EXPECT_EQ(dic, "/usr/share/hunspell/en_US.dic");
    // The bare path and the path of either file must lead to the same pair.
    for (const char* spec : {"/usr/share/hunspell/en_US", "/usr/share/hunspell/en_US.dic",
                             "/usr/share/hunspell/en_US.aff"}) {
        // Fresh strings for each spec, so a result left over from an earlier lookup cannot pass
        // for a new one.
        std::string a, d;
        EXPECT_TRUE(SpellEngine::FindDictionary(spec, &a, &d)) << spec;
        EXPECT_EQ(d, dic) << spec;
    }
    // The failed lookups write into the same aff and dic, yet dic is compared again at the end, so
    // the test relies on a failure leaving the path as it was.
    EXPECT_FALSE(SpellEngine::FindDictionary("xx_YY", &aff, &dic));
    EXPECT_FALSE(SpellEngine::FindDictionary("/nonexistent/en_US", &aff, &dic));
    EXPECT_FALSE(SpellEngine::FindDictionary("", &aff, &dic));

    // A dictionary of one's own, by path, through the variable.
    const std::string folder =
        std::filesystem::temp_directory_path() / ("curat-dict-" + std::to_string(getpid()));
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/tiny.aff") << "SET UTF-8\nTRY abcdefghijklmnopqrstuvwxyz\n";
    // The first line of a .dic file is the number of words, here 2.
    std::ofstream(folder + "/tiny.dic") << "2\nzorblax\nquux\n";
    setenv("CURAT_DICTIONARY", (folder + "/tiny.dic").c_str(), 1);
    std::string error;
    std::shared_ptr<SpellEngine> tiny = SpellEngine::ForProcess(&error);
    ASSERT_TRUE(tiny) << error;
    EXPECT_FALSE(tiny->IsMisspelt("zorblax"));
    // An ordinary English word counts as misspelt here, which shows that the small dictionary is
    // in use and not en_US.
    EXPECT_TRUE(tiny->IsMisspelt("hello"));
    // Compares the pointers: asking again with the variable unchanged must give the same engine
    // object.
    EXPECT_EQ(SpellEngine::ForProcess(&error), tiny);  // the same dictionary stays loaded

    setenv("CURAT_DICTIONARY", "xx_YY", 1);
    EXPECT_FALSE(SpellEngine::ForProcess(&error));
    // The message must name the dictionary that was asked for.
    EXPECT_NE(error.find("xx_YY"), std::string::npos);
    // With the variable gone the choice is expected to fall back to en_US, and later tests in this
    // process no longer see the setting.
    unsetenv("CURAT_DICTIONARY");
    std::shared_ptr<SpellEngine> english = SpellEngine::ForProcess(&error);
    ASSERT_TRUE(english);
    EXPECT_EQ(english->dictionary(), dic);
    std::filesystem::remove_all(folder);
}

}  // namespace
