// curat-tidy [--words] FILE: cleans FILE with the editor's Tidy option set
// as a new editor has it, writing the cleaned document (CR LF line breaks,
// as the editor's source view holds it) to standard output and the report
// lines to standard error. Exit status: 0 clean, 1 warnings, 2 errors (no
// document written), 3 FILE cannot be read, 4 bad arguments.
// With --words it prints instead the plain text the spell checkers get for
// the document the engine makes of FILE.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "editing/ExtractPlainText.h"
#include "host/EngineReferences.h"
#include "platform/html/browser/WebBrowser.h"
#include "platform/html/com/DocumentObject.h"
#include "platform/html/dom/Document.h"
#include "source/TidyRunner.h"

namespace {

// On standard output with status 0 when asked for, else on standard error with 4.
int Usage(bool asked = false) {
    std::fprintf(asked ? stdout : stderr, "usage: curat-tidy [--words] FILE\n");
    return asked ? 0 : 4;
}

bool ReadWhole(const char* path, std::string* bytes) {
    struct stat st {};
    if (stat(path, &st) != 0) return false;
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return false;
    *bytes = out.str();
    return true;
}

int PrintWords(const std::string& bytes) {
    html::Ref<html::Document> document = html::Document::ParseBytes(bytes);
    ComPtr<html::DocumentObject> object = html::DocumentObject::Wrap(document.get());
    if (!object || FAILED(object.As(&host::Engine().document))) {
        std::fprintf(stderr, "curat-tidy: the engine could not take the document\n");
        return 3;
    }
    // The file is parsed here as UTF-8, as the cleaner reads it, not loaded
    // with a browser's charset rules; an idle browser makes the engine ready
    // and the document answers for its command target. The whole-document
    // read uses neither.
    if (FAILED(html::CreateWebBrowser(IID_PPV_ARGS(host::Engine().browser.put())))) {
        host::ClearEngine();
        std::fprintf(stderr, "curat-tidy: the engine could not take the document\n");
        return 3;
    }
    object->QueryInterface(IID_PPV_ARGS(host::Engine().commandTarget.put()));
    const std::string words = ExtractPlainText();
    host::ClearEngine();
    std::fwrite(words.data(), 1, words.size(), stdout);
    std::fputc('\n', stdout);
    return 0;
}

int Clean(const char* path) {
    TidyRunner runner;
    ResetTidyOptions(runner);
    runner.ClearResults();
    try {
        runner.Run(path, nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "curat-tidy: the cleaner failed: %s\n", e.what());
        return 2;
    }
    const TidyResults& results = TidyRunner::Results();
    for (const std::string& line : results.messages) std::fprintf(stderr, "%s\n", line.c_str());
    if (!results.pendingLine.empty()) std::fprintf(stderr, "%s\n", results.pendingLine.c_str());
    std::fwrite(results.output.data(), 1, results.output.size(), stdout);
    if (results.errors > 0) return 2;
    return results.warnings > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool words = false;
    const char* file = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return Usage(true);
        if (arg == "--words" && !words)
            words = true;
        else if (!file && !arg.empty() && arg[0] != '-')
            file = argv[i];
        else
            return Usage();
    }
    if (!file) return Usage();
    std::string bytes;
    if (!ReadWhole(file, &bytes)) {
        std::fprintf(stderr, "curat-tidy: cannot read %s: %s\n", file, std::strerror(errno));
        return 3;
    }
    return words ? PrintWords(bytes) : Clean(file);
}
