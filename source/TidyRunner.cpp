#include "source/TidyRunner.h"

#include <sys/stat.h>

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "source/TidyApply.h"

namespace {

struct ReleaseDoc {
    void operator()(TidyDoc doc) const { tidyRelease(doc); }
};
using DocPtr = std::unique_ptr<std::remove_pointer_t<TidyDoc>, ReleaseDoc>;

constexpr const char* kDeclarations[kTidyTagKinds] = {"new-empty-tags", "new-inline-tags",
                                                      "new-blocklevel-tags", "new-pre-tags"};

// An exception raised while capturing must not unwind through the
// cleaner's C frames: the callbacks keep the first one here and Run throws
// it again once the cleaner's document is released.
std::exception_ptr& PendingFailure() {
    static std::exception_ptr failure;
    return failure;
}

void KeepFailure() {
    if (!PendingFailure()) PendingFailure() = std::current_exception();
}

// The cleaner hands over one formatted message at a time, a few of them
// several lines long; the message sink gets it line by line, each with its
// line feed, as the cleaner's own report output has it.
Bool TIDY_CALL OnMessage(TidyMessage message) {
    try {
        const char* formatted = tidyGetMessageOutput(message);
        std::string_view text = formatted ? formatted : "";
        while (!text.empty()) {
            const size_t lf = text.find('\n');
            if (lf == std::string_view::npos) break;
            TidyRunner::MessageSink(stderr, text.substr(0, lf + 1));
            text.remove_prefix(lf + 1);
        }
        TidyRunner::MessageSink(stderr, std::string(text) + '\n');
    } catch (...) {
        KeepFailure();
    }
    return no;  // captured: the cleaner writes nothing to its own error output
}

void TIDY_CALL OnOutputByte(void*, byte b) {
    try {
        TidyRunner::CharacterSink(b, stdout);
    } catch (...) {
        KeepFailure();
    }
}

std::string& DefinedTagsText(int kind) {
    static std::string texts[kTidyTagKinds];
    return texts[kind >= 0 && kind < kTidyTagKinds ? kind : 0];
}

}  // namespace

TidyResults& TidyResults::Process() {
    static TidyResults* results = new TidyResults;  // lives as long as the process
    return *results;
}

const std::string& TidyRunner::TagList(int kind) const {
    return tagLists_[kind >= 0 && kind < kTidyTagKinds ? kind : 0];
}

void TidyRunner::SetTagList(int kind, std::string_view list) {
    if (kind >= 0 && kind < kTidyTagKinds) tagLists_[kind] = list;
}

void TidyRunner::ClearResults() {
    TidyResults& r = Results();
    r.messages.clear();
    r.pendingLine.clear();
    r.output.clear();
    r.warnings = r.errors = 0;
}

void TidyRunner::Run(const char* inputPath, const char* outputPath) {
    TidyResults& results = Results();
    PendingFailure() = nullptr;
    {
        DocPtr doc(tidyCreate());
        TidyDoc d = doc.get();
        tidySetMessageCallback(d, OnMessage);
        for (int kind = 0; kind < kTidyTagKinds; ++kind)
            for (const std::string& name : SplitTagList(tagLists_[kind]))
                tidyOptParseValue(d, kDeclarations[kind], name.c_str());
        ApplyTidyOptions(TidyOptions::Current(), d);
        // The character sink widens line feeds; the cleaner must write bare ones.
        tidyOptParseValue(d, "newline", "LF");

        struct stat st {};
        if (inputPath && stat(inputPath, &st) == 0 && S_ISREG(st.st_mode)) {
            const size_t size = static_cast<size_t>(st.st_size);
            results.output.reserve(results.output.size() + size + size / 2);
        }

        // The cleaner's command line: parse, clean, diagnose; no document
        // when it found errors (unless forced, which the editor never is).
        int status = tidyParseFile(d, inputPath ? inputPath : "");
        if (status >= 0) status = tidyCleanAndRepair(d);
        if (status >= 0) status = tidyRunDiagnostics(d);
        if (status > 1 && !tidyOptGetBool(d, TidyForceOutput)) status = -1;
        if (status >= 0 && tidyOptGetBool(d, TidyShowMarkup)) {
            if (outputPath) {
                tidySaveFile(d, outputPath);
            } else {
                TidyOutputSink sink;
                tidyInitSink(&sink, &sink, OnOutputByte);  // the context must not be null
                tidySaveSink(d, &sink);
            }
        }
        const int errors = static_cast<int>(tidyErrorCount(d));
        const int warnings = static_cast<int>(tidyWarningCount(d));
        results.errors += errors;
        results.warnings += warnings;
        if (!tidyOptGetBool(d, TidyQuiet)) {
            if (errors + warnings > 0) tidyErrorSummary(d);
            tidyGeneralInfo(d);
        }
    }
    if (std::exception_ptr failure = std::exchange(PendingFailure(), nullptr))
        std::rethrow_exception(failure);
}

void TidyRunner::MessageSink(FILE*, std::string_view text) {
    TidyResults& r = Results();
    for (char c : text)
        if (c != '\n') r.pendingLine += c;
    if (!text.empty() && text.back() == '\n') {
        r.messages.push_back(std::move(r.pendingLine));
        r.pendingLine.clear();
    }
}

int TidyRunner::CharacterSink(int c, FILE* stream) {
    if (stream != stdout) return std::fputc(c, stream);
    std::string& out = Results().output;
    if (c == '\n') out += '\r';
    out += static_cast<char>(c);
    return c;
}

void TidyRunner::TagNameSink(int kind, std::string_view name) {
    std::string& text = DefinedTagsText(kind);
    if (!text.empty()) text += ", ";
    text += name;
}

const std::string& TidyRunner::DefinedTags(int kind) {
    return DefinedTagsText(kind);
}
