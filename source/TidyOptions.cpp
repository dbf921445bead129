/*
 * Holds the cleaner's options as one array of ints indexed by TidyOpt, with a parallel table
 * giving each option's names and default. Pages and other callers read and write the array
 * directly; the helpers here translate the values that need more than a number, such as the
 * document type, the indent choice and the wrap margin. Set checks nothing, so ranges are handled
 * in these helpers and dependencies between options in AdjustForConsistency. Tag lists and the
 * error-file name belong to a runner, which is why the free functions at the end take one.
 */
#include "source/TidyOptions.h"

#include <strings.h>

#include "source/TidyRunner.h"

namespace {

using K = TidyOptKind;

// In TidyOpt order.
constexpr TidyOptInfo kInfo[kTidyOptCount] = {
    {"tidy-mark", K::Boolean, 0, "tidy-mark"},
    {"hide-endtags", K::Boolean, 0, "omit-optional-tags"},
    {"enclose-text", K::Boolean, 0, "enclose-text"},
    {"enclose-block-text", K::Boolean, 0, "enclose-block-text"},
    {"clean", K::Boolean, 0, "clean"},
    {"drop-font-tags", K::Boolean, 0, ""},
    {"logical-emphasis", K::Boolean, 0, "logical-emphasis"},
    {"drop-empty-paras", K::Boolean, 1, "drop-empty-paras"},
    {"word-2000", K::Boolean, 0, "word-2000"},
    {"fix-bad-comments", K::Boolean, 1, "fix-bad-comments"},
    {"fix-backslash", K::Boolean, 1, "fix-backslash"},
    {"input-xml", K::Boolean, 0, "input-xml"},
    {"output-xml", K::Boolean, 0, "output-xml"},
    {"output-xhtml", K::Boolean, 0, "output-xhtml"},
    {"add-xml-decl", K::Boolean, 0, "add-xml-decl"},
    {"assume-xml-procins", K::Boolean, 0, "assume-xml-procins"},
    {"add-xml-space", K::Boolean, 0, "add-xml-space"},
    {"numeric-entities", K::Boolean, 0, "numeric-entities"},
    {"quote-marks", K::Boolean, 1, "quote-marks"},
    {"quote-nbsp", K::Boolean, 1, "quote-nbsp"},
    {"quote-ampersand", K::Boolean, 1, "quote-ampersand"},
    {"indent-attributes", K::Boolean, 0, "indent-attributes"},
    {"wrap-attributes", K::Boolean, 0, "wrap-attributes"},
    {"wrap-script-literals", K::Boolean, 0, "wrap-script-literals"},
    {"wrap-asp", K::Boolean, 1, "wrap-asp"},
    {"wrap-jste", K::Boolean, 1, "wrap-jste"},
    {"wrap-php", K::Boolean, 1, "wrap-php"},
    {"break-before-br", K::Boolean, 0, "break-before-br"},
    {"uppercase-tags", K::Boolean, 1, "uppercase-tags"},
    {"uppercase-attributes", K::Boolean, 1, "uppercase-attributes"},
    {"literal-attributes", K::Boolean, 0, "literal-attributes"},
    {"markup", K::Boolean, 1, "markup"},
    {"quiet", K::Boolean, 0, "quiet"},
    {"show-warnings", K::Boolean, 1, "show-warnings"},
    {"split", K::Boolean, 0, ""},
    {"indent-spaces", K::Integer, 4, "indent-spaces"},
    {"wrap", K::Integer, 9999, "wrap"},
    {"tab-size", K::Integer, 4, "tab-size"},
    {"char-encoding", K::Enumeration, 1, "char-encoding"},
    {"doctype", K::Enumeration, 1, "doctype"},
    {"indent", K::Boolean, 1, "indent"},
    {"", K::Boolean, 1, ""},  // smart indentation: the "auto" of "indent"
};

// The index is the DoctypeMode value, used in both directions by DoctypeText and SetDoctypeText;
// mode 4 has no word because its text is the identifier itself.
constexpr const char* kDoctypeWords[] = {"omit", "auto", "strict", "loose"};

bool IsTagListSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',';
}

}  // namespace

TidyOptions& TidyOptions::Current() {
    static TidyOptions* options = new TidyOptions;  // lives as long as the process
    return *options;
}

// The index is not checked, so TidyOpt::Count must not be passed.
const TidyOptInfo& TidyOptions::Info(TidyOpt opt) {
    return kInfo[static_cast<size_t>(opt)];
}

std::optional<TidyOpt> TidyOptions::Find(std::string_view name) {
    // The table lists this option only as "add-xml-decl", so the older name needs its own test.
    if (name == "add-xml-pi") return TidyOpt::AddXmlDecl;
    // Without this test an empty name would match the unnamed smart indentation row and return
    // SmartIndent.
    if (name.empty()) return std::nullopt;
    for (size_t i = 0; i < kTidyOptCount; ++i)
        if (kInfo[i].name == name) return static_cast<TidyOpt>(i);
    return std::nullopt;
}

void TidyOptions::SetToEditorDefaults() {
    for (size_t i = 0; i < kTidyOptCount; ++i) values_[i] = kInfo[i].editorDefault;
    doctypeId_.reset();
    altText_.reset();
    slideStyle_.reset();
}

std::string TidyOptions::DoctypeText() const {
    const int mode = Get(TidyOpt::DoctypeMode);
    if (mode >= 0 && mode <= 3) return kDoctypeWords[mode];
    if (mode == 4) return doctypeId_.value_or("");
    return {};
}

void TidyOptions::SetDoctypeText(std::string_view text) {
    // strcasecmp needs a terminated string, which a string_view does not promise.
    const std::string word(text);
    if (word.empty()) {
        // An earlier identifier stays in doctypeId_ here and for the four words, but DoctypeText
        // ignores it unless the mode is 4.
        Set(TidyOpt::DoctypeMode, 1);
        return;
    }
    for (int mode = 0; mode <= 3; ++mode) {
        if (strcasecmp(word.c_str(), kDoctypeWords[mode]) == 0) {
            Set(TidyOpt::DoctypeMode, mode);
            return;
        }
    }
    // "Strict" has already returned as mode 2; text equal to none of the words arrives here and is
    // kept exactly as typed.
    Set(TidyOpt::DoctypeMode, 4);
    doctypeId_ = word;
}

// Smart indentation counts only while content indentation is on. The defaults, 1 and 1, give 2,
// "auto".
int TidyOptions::IndentChoice() const {
    if (!Get(TidyOpt::IndentContent)) return 0;
    return Get(TidyOpt::SmartIndent) ? 2 : 1;
}

// Both flags are always written, so no old combination survives: 1 stores 1 and 0, 2 stores 1 and
// 1, and any other number stores 0 and 0.
void TidyOptions::SetIndentChoice(int choice) {
    Set(TidyOpt::IndentContent, choice == 1 || choice == 2);
    Set(TidyOpt::SmartIndent, choice == 2);
}

int TidyOptions::EncodingChoice() const {
    const int value = Get(TidyOpt::CharEncoding);
    return value >= 0 && value <= 5 ? value : 1;
}

void TidyOptions::SetEncodingChoice(int choice) {
    // A choice outside the range leaves the current encoding alone.
    if (choice >= 0 && choice <= 5) Set(TidyOpt::CharEncoding, choice);
}

int TidyOptions::WrapShown() const {
    const int wrap = Get(TidyOpt::Wrap);
    return wrap == kTidyNoWrap ? 0 : wrap;
}

void TidyOptions::SetAltText(std::string_view text) {
    // Cleared first, so blank text removes an earlier value. Other text is stored whole, with its
    // surrounding blanks.
    altText_.reset();
    if (text.find_first_not_of(" \t") != std::string_view::npos) altText_ = std::string(text);
}

// The order matters: XHTML output switches on XML output, which the last test then sees, so XHTML
// alone also ends with QuoteAmpersand 1 and HideEndtags 0. Running it again on adjusted values
// changes nothing.
void TidyOptions::AdjustForConsistency() {
    if (Get(TidyOpt::EncloseBlockText)) Set(TidyOpt::EncloseText, 1);
    if (Get(TidyOpt::SmartIndent)) Set(TidyOpt::IndentContent, 1);
    if (Get(TidyOpt::Wrap) == 0) Set(TidyOpt::Wrap, kTidyNoWrap);
    if (Get(TidyOpt::OutputXhtml)) {
        Set(TidyOpt::OutputXml, 1);
        Set(TidyOpt::UppercaseTags, 0);
        Set(TidyOpt::UppercaseAttributes, 0);
    }
    if (Get(TidyOpt::InputXml)) {
        Set(TidyOpt::OutputXml, 1);
        Set(TidyOpt::AssumeXmlProcins, 1);
        Set(TidyOpt::QuoteAmpersand, 1);
        Set(TidyOpt::HideEndtags, 0);
        // The XML output rules below are already covered by the settings just made.
        return;
    }
    if (Get(TidyOpt::OutputXml)) {
        Set(TidyOpt::QuoteAmpersand, 1);
        Set(TidyOpt::HideEndtags, 0);
    }
}

std::vector<std::string> SplitTagList(std::string_view list) {
    std::vector<std::string> names;
    size_t i = 0;
    // For "a, b" the first pass takes "a" and stops at the comma; the second skips the comma and
    // blank and takes "b". After trailing separators end equals i, so no empty name is added.
    while (i < list.size()) {
        while (i < list.size() && IsTagListSeparator(list[i])) ++i;
        size_t end = i;
        while (end < list.size() && !IsTagListSeparator(list[end])) ++end;
        if (end > i) names.emplace_back(list.substr(i, end - i));
        i = end;
    }
    return names;
}

// The tag lists and error file are cleared for this runner only, whereas the option reset reaches
// every editor in the process.
void ResetTidyOptions(TidyRunner& runner) {
    for (int kind = 0; kind < kTidyTagKinds; ++kind) runner.SetTagList(kind, "");
    runner.set_errorFile("");
    TidyOptions::Current().SetToEditorDefaults();
}

void AddWordInlineTag(TidyRunner& runner) {
    if (!TidyOptions::Current().Get(TidyOpt::Word2000)) return;
    const std::string& list = runner.TagList(kTidyInlineTags);
    for (const std::string& name : SplitTagList(list))
        if (name == "o:p" || name == "O:P") return;
    // The new text is complete before SetTagList is called, so `list` is not read while the runner
    // changes it. "b i" becomes "b i o:p", and a later call finds the name and returns.
    runner.SetTagList(kTidyInlineTags, list.empty() ? "o:p" : list + " o:p");
}
