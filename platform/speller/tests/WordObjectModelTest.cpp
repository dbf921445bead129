/*
 * Drives the speller as a script client does: it creates Word.Application by its ProgID and calls
 * members by name through IDispatch, so registration, activation and dispatch are tested along
 * with the objects. The suite first sets up a registry of its own in a temporary folder and
 * registers the speller module there; each test then creates an application for itself. An error
 * returned inside a member reaches the caller as DISP_E_EXCEPTION, which is why the tests expect
 * that code and not the one the object returned.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/com/Activation.h"
#include "platform/html/tests/CallByName.h"
#include "platform/registry/Registry.h"
#include "tools/testing/RunTool.h"

namespace {

using html::tests::Call;

// One misspelt word as the command would report it, with its suggestions in the order the
// collection gave them.
struct SpellRecord {
    std::string word;
    std::vector<std::string> suggestions;
    bool operator==(const SpellRecord&) const = default;
};

// A registry of the test's own, with the speller registered into it by
// curat-regsvr, as the main job does.
class WordObjectModel : public ::testing::Test {
  protected:
    // Runs once before the first test. CURAT_REGISTRY is set before the registration tool runs, so
    // that tool and tests work on the same registry.db; if registration fails, its error output is
    // shown.
    static void SetUpTestSuite() {
        std::string pattern =
            std::filesystem::temp_directory_path().string() + "/curat-speller-XXXXXX";
        // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer, and afterwards
        // pattern holds the real folder name.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder_ = pattern;
        setenv("CURAT_REGISTRY", (folder_ + "/registry.db").c_str(), 1);
        registry::Reset();
        const tooltest::Result r =
            tooltest::Run(std::string(CURAT_REGSVR_TOOL) + " " + CURAT_SPELLER_MODULE, folder_);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    static void TearDownTestSuite() {
        // The registry is reset before the folder that holds its file is deleted.
        registry::Reset();
        std::filesystem::remove_all(folder_);
    }
    // Runs after each test, so the unknown dictionary set by one of them does not stop the next
    // from creating its application.
    void TearDown() override { unsetenv("CURAT_DICTIONARY"); }

    // Gives null when the result is no object, which a caller can then assert on.
    static ComPtr<IDispatch> Object(const Variant& v) {
        return v.vt == VT_DISPATCH ? ComPtr<IDispatch>(v.pdispVal) : nullptr;
    }
    static ComPtr<IDispatch> Get(IDispatch* o, const char16_t* name) {
        Variant out;
        EXPECT_EQ(Call(o, name, DISPATCH_PROPERTYGET, {}, out.put()), S_OK) << "get";
        return Object(out);
    }
    // By default the call is flagged as both property read and method, so callers need not know
    // which of the two Count or Item is. Add passes DISPATCH_METHOD alone.
    static Variant Value(IDispatch* o, const char16_t* name, std::vector<Variant> args = {},
                         WORD flags = DISPATCH_PROPERTYGET | DISPATCH_METHOD) {
        Variant out;
        EXPECT_EQ(Call(o, name, flags, std::move(args), out.put()), S_OK);
        return out;
    }

    // Static because the suite's setup fills it before any test object exists.
    static inline std::string folder_;
};

// The calls of a "Check spelling" command, in its order, on a short text
// with two misspelt words.
TEST_F(WordObjectModel, TheSpellCheckSequenceGivesTheMisspeltWordsAndSuggestions) {
    CLSID clsid;
    // This test takes the two steps, ProgID to CLSID and CLSID to object, one by one; the other
    // tests use the helper that does both.
    ASSERT_EQ(CLSIDFromProgID(u"Word.Application", &clsid), S_OK);
    ComPtr<IDispatch> app;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IDispatch, app.put_void()), S_OK);
    // Stands for an optional argument the caller leaves out.
    const Variant missing = Variant::Missing();
    ASSERT_EQ(Call(app.get(), u"Visible", DISPATCH_PROPERTYPUT, {Variant(false)}), S_OK);
    // 2 is the highest state put_WindowState accepts.
    ASSERT_EQ(Call(app.get(), u"WindowState", DISPATCH_PROPERTYPUT, {Variant(2)}), S_OK);
    ComPtr<IDispatch> documents = Get(app.get(), u"Documents");
    ComPtr<IDispatch> doc = Object(Value(
        documents.get(), u"Add", {missing, missing, missing, Variant(false)}, DISPATCH_METHOD));
    ASSERT_TRUE(doc);

    const std::string text = " Ths is a shrt text, isn't it? ";
    std::vector<std::string> words;  // split at blanks as the command does
    for (size_t start = 0; start < text.size();) {
        // After the first round start sits on the blank found last, so the search begins one
        // further on; from start itself it would find the same blank for ever. With " Ths is",
        // start 0 finds the blank at 4, and the piece " Ths" loses its blank in the erase below.
        size_t blank = text.find(' ', start + 1);
        if (blank == std::string::npos) blank = text.size();
        std::string word = text.substr(start, blank - start);
        std::erase(word, ' ');
        // The blank at the end of the text leaves an empty piece, which is dropped here.
        if (!word.empty() && word != "&nbsp;") words.push_back(word);
        start = blank;
    }
    std::vector<SpellRecord> records;
    for (const std::string& word : words) {
        // One document serves for all the words: each write to Text replaces the whole content.
        ComPtr<IDispatch> content = Get(doc.get(), u"Content");
        ASSERT_EQ(Call(content.get(), u"Text", DISPATCH_PROPERTYPUT, {Variant(word)}), S_OK);
        ASSERT_EQ(Call(doc.get(), u"Activate", DISPATCH_METHOD, {}), S_OK);
        ComPtr<IDispatch> errors = Get(doc.get(), u"SpellingErrors");
        // A correct word gives an empty list and leaves no record.
        if (Value(errors.get(), u"Count").lVal <= 0) continue;
        ComPtr<IDispatch> first = Object(Value(errors.get(), u"Item", {Variant(1)}));
        SpellRecord record{Value(first.get(), u"Text").Utf8(), {}};
        ComPtr<IDispatch> suggestions =
            Object(Value(app.get(), u"GetSpellingSuggestions", {Variant(record.word)}));
        const LONG n = Value(suggestions.get(), u"Count").lVal;
        // Collections count from 1, so the last index is n itself.
        for (LONG i = 1; i <= n; ++i) {
            ComPtr<IDispatch> s = Object(Value(suggestions.get(), u"Item", {Variant(i)}));
            record.suggestions.push_back(Value(s.get(), u"Name").Utf8());
        }
        records.push_back(std::move(record));
    }
    // Writing the text cleared the saved flag; the command sets it again before closing.
    ASSERT_EQ(Call(doc.get(), u"Saved", DISPATCH_PROPERTYPUT, {Variant(true)}), S_OK);
    ASSERT_EQ(Call(doc.get(), u"Close", DISPATCH_METHOD, {}), S_OK);
    // Closing takes the document out of the list the collection shows, although doc still holds a
    // reference to it.
    EXPECT_EQ(Value(documents.get(), u"Count").lVal, 0);
    ASSERT_EQ(Call(app.get(), u"Quit", DISPATCH_METHOD, {}), S_OK);

    // An assertion, because the lines below index both records.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].word, "Ths");
    EXPECT_EQ(records[1].word, "shrt");  // "text," was checked as "text"
    auto has = [](const SpellRecord& r, const char* s) {
        return std::find(r.suggestions.begin(), r.suggestions.end(), s) != r.suggestions.end();
    };
    EXPECT_TRUE(has(records[0], "This")) << testing::PrintToString(records[0].suggestions);
    EXPECT_TRUE(has(records[1], "short")) << testing::PrintToString(records[1].suggestions);

    // The application has gone: its objects refuse calls; a closed document
    // too.
    Variant out;
    // Quit has run, so even the application object, which is still referenced here, refuses to
    // hand out its documents.
    EXPECT_EQ(Call(app.get(), u"Documents", DISPATCH_PROPERTYGET, {}, out.put()), DISP_E_EXCEPTION);
    EXPECT_EQ(Call(doc.get(), u"Content", DISPATCH_PROPERTYGET, {}, out.put()), DISP_E_EXCEPTION);
}

TEST_F(WordObjectModel, ErrorsAndCollectionsBehaveAsCollections) {
    ComPtr<IDispatch> app;
    ASSERT_EQ(com::CreateInstanceByProgId("Word.Application", IID_IDispatch, app.put_void()), S_OK);
    ComPtr<IDispatch> documents = Get(app.get(), u"Documents");
    // Here Add gets no arguments at all, where the sequence above passed four; both forms must
    // work.
    ComPtr<IDispatch> doc = Object(Value(documents.get(), u"Add", {}, DISPATCH_METHOD));
    ComPtr<IDispatch> content = Get(doc.get(), u"Content");
    EXPECT_EQ(Value(doc.get(), u"Saved").boolVal, VARIANT_TRUE);
    // "teh" stands in the text twice and "brwn" in brackets, so the check below covers both
    // repeats and punctuation.
    ASSERT_EQ(Call(content.get(), u"Text", DISPATCH_PROPERTYPUT,
                   {Variant("teh quick (brwn) fox, teh end")}),
              S_OK);
    // Writing through the range must mark the document itself as changed.
    EXPECT_EQ(Value(doc.get(), u"Saved").boolVal, VARIANT_FALSE);
    EXPECT_EQ(Value(content.get(), u"Text").Utf8(), "teh quick (brwn) fox, teh end");
    ComPtr<IDispatch> errors = Get(doc.get(), u"SpellingErrors");
    // Each occurrence counts, so the repeated word gives two of the three errors.
    ASSERT_EQ(Value(errors.get(), u"Count").lVal, 3);
    std::vector<std::string> texts;
    for (int i = 1; i <= 3; ++i)
        texts.push_back(
            Value(Object(Value(errors.get(), u"Item", {Variant(i)})).get(), u"Text").Utf8());
    EXPECT_EQ(texts, (std::vector<std::string>{"teh", "brwn", "teh"}));
    Variant out;
    // 4 and 0 lie just outside the valid indexes 1 to 3.
    EXPECT_EQ(Call(errors.get(), u"Item", DISPATCH_METHOD, {Variant(4)}, out.put()),
              DISP_E_EXCEPTION);
    EXPECT_EQ(Call(errors.get(), u"Item", DISPATCH_METHOD, {Variant(0)}, out.put()),
              DISP_E_EXCEPTION);
    EXPECT_EQ(Value(documents.get(), u"Count").lVal, 1);
    // Compares object pointers: Item must return the very document that Add returned, not a second
    // object for it.
    EXPECT_EQ(Object(Value(documents.get(), u"Item", {Variant(1)})), doc);
}

// No dictionary: the word processor cannot be started.
TEST_F(WordObjectModel, AMissingDictionaryIsAServerThatCannotStart) {
    // Set before the application is created, since the failure is expected at creation and not at
    // the first spelling call.
    setenv("CURAT_DICTIONARY", "xx_YY", 1);
    ComPtr<IDispatch> app;
    EXPECT_EQ(com::CreateInstanceByProgId("Word.Application", IID_IDispatch, app.put_void()),
              static_cast<HRESULT>(0x80080005u));
    // The failed creation must leave the pointer null.
    EXPECT_FALSE(app);
}

}  // namespace
