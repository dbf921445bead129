#include "proofing/WordSpeller.h"

#include <algorithm>

namespace proofing {
namespace {

constexpr int32_t kMinimized = 2;  // the application's window state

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

std::vector<std::string> SplitCheckedWords(std::string_view text) {
    std::vector<std::string> words;
    for (size_t start = 0; start < text.size();) {
        size_t blank = text.find(' ', start + 1);
        if (blank == std::string_view::npos) blank = text.size();
        std::string word;
        for (char c : text.substr(start, blank - start))
            if (c != ' ') word += c;
        if (!word.empty() && word != "&nbsp;") words.push_back(std::move(word));
        start = blank;
    }
    return words;
}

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
        document_.Put(u"Saved", Variant(true));
        document_.Call(u"Close", {Variant::Missing(), Variant::Missing(), Variant::Missing()});
    }
    if (application_)
        application_.Call(u"Quit", {Variant::Missing(), Variant::Missing(), Variant::Missing()});
}

std::vector<std::string> WordSpeller::SpellingErrors(const std::string& word, long limit) {
    auto [at, inserted] = checked_.try_emplace({word, limit});
    if (inserted) at->second = AskSpellingErrors(word, limit);
    return at->second;
}

std::vector<std::string> WordSpeller::AskSpellingErrors(const std::string& word, long limit) {
    std::vector<std::string> errors;
    if (!document_) return errors;
    AutomationObject content = document_.Object(u"Content");
    if (!content || FAILED(content.Put(u"Text", Variant(word)))) return errors;
    document_.Call(u"Activate");
    AutomationObject found = document_.Object(u"SpellingErrors");
    const long count = std::min(CountOf(found), limit);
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
    for (int i = 0; i < 4; ++i) args.push_back(Variant::Missing());
    AutomationObject list = application_.Object(u"GetSpellingSuggestions", std::move(args));
    const long count = CountOf(list);
    for (long i = 1; i <= count; ++i)
        if (AutomationObject suggestion = list.Object(u"Item", {Variant(int32_t(i))}))
            suggestions.push_back(TextOf(suggestion, u"Name"));
    return suggestions;
}

}  // namespace proofing
