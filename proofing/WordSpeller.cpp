/*
 * Judges words with a hidden instance of Word driven through automation. The constructor starts
 * the application and adds an empty document, which serves as a scratch pad: a word is written
 * into it and its spelling errors are read back. Suggestions are asked of the application itself.
 * Where a step fails, the methods give empty results instead of an error.
 */
#include "proofing/WordSpeller.h"

namespace proofing {
namespace {

constexpr int32_t kMinimized = 2;  // the application's window state

// 0 on failure, so the loops over the list do not run.
long CountOf(const AutomationObject& list) {
    Variant count;
    if (FAILED(list.Get(u"Count", &count)) || FAILED(count.ChangeType(VT_I4))) return 0;
    return count.lVal;
}

std::string TextOf(const AutomationObject& object, const char16_t* name) {
    Variant text;
    if (FAILED(object.Get(name, &text)) || FAILED(text.ChangeType(VT_BSTR))) return {};
    return text.Utf8();
}

}  // namespace

// Each early return leaves document_ empty, and SpellingErrors then reports nothing.
WordSpeller::WordSpeller() {
    application_ = AutomationObject::Create(u"Word.Application");
    if (!application_) return;
    application_.Put(u"Visible", Variant(false));
    application_.Put(u"WindowState", Variant(kMinimized));
    AutomationObject documents = application_.Object(u"Documents");
    if (!documents) return;
    // Template, new template and document type missing; not visible.
    document_ = documents.Object(
        u"Add", {Variant::Missing(), Variant::Missing(), Variant::Missing(), Variant(false)});
}

WordSpeller::~WordSpeller() {
    if (document_) {
        // Marked as saved so that closing does not ask about the scratch text; the document is
        // closed before the application quits.
        document_.Put(u"Saved", Variant(true));
        document_.Call(u"Close", {Variant::Missing(), Variant::Missing(), Variant::Missing()});
    }
    if (application_)
        application_.Call(u"Quit", {Variant::Missing(), Variant::Missing(), Variant::Missing()});
}

// Asks Word once per distinct text: if "teh" occurs ten times, nine answers come from checked_. An
// empty answer is remembered too.
std::vector<std::string> WordSpeller::SpellingErrors(const std::string& word) {
    auto [at, inserted] = checked_.try_emplace(word);
    if (inserted) at->second = AskSpellingErrors(word);
    return at->second;
}

std::vector<std::string> WordSpeller::AskSpellingErrors(const std::string& word) {
    std::vector<std::string> errors;
    if (!document_) return errors;
    AutomationObject content = document_.Object(u"Content");
    // Replaces the entire content, so the errors read below belong to this word and not to an
    // earlier one.
    if (!content || FAILED(content.Put(u"Text", Variant(word)))) return errors;
    document_.Call(u"Activate");
    AutomationObject found = document_.Object(u"SpellingErrors");
    const long count = CountOf(found);
    // Word's collections count from 1, so the last item is the one at count.
    for (long i = 1; i <= count; ++i)
        if (AutomationObject error = found.Object(u"Item", {Variant(int32_t(i))}))
            errors.push_back(TextOf(error, u"Text"));
    return errors;
}

std::vector<std::string> WordSpeller::Suggestions(const std::string& word) {
    std::vector<std::string> suggestions;
    if (!application_) return suggestions;
    // Custom dictionary, ignore uppercase, main dictionary and suggestion
    // mode: all missing.
    std::vector<Variant> args{Variant(word)};
    // Optional arguments are passed by position, so each one left out needs its placeholder.
    for (int i = 0; i < 4; ++i) args.push_back(Variant::Missing());
    AutomationObject list = application_.Object(u"GetSpellingSuggestions", std::move(args));
    const long count = CountOf(list);
    for (long i = 1; i <= count; ++i)
        if (AutomationObject suggestion = list.Object(u"Item", {Variant(int32_t(i))}))
            suggestions.push_back(TextOf(suggestion, u"Name"));
    return suggestions;
}

}  // namespace proofing
