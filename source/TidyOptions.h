#pragma once
// The markup cleaner's option set, one for the whole process: every editor
// reads and changes the same values, and nothing of it is saved. It starts
// from the editor's defaults (SetToEditorDefaults, ResetTidyOptions) and is
// handed to the cleaner afresh at every run (ApplyTidyOptions).
//
// The set keeps every option the editor knows by the editor's names, also
// the five that today's cleaner renamed or dropped ("hide-endtags",
// "add-xml-pi", "drop-font-tags", "split", "slide-style"), so the
// configuration window shows and stores them all; applying maps or passes
// over them. Booleans are held as 0 or 1, as the window's check boxes read
// and write them.
#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TidyRunner;

// The options held as numbers: booleans, integers and enumerations.
enum class TidyOpt : uint8_t {
    TidyMark,
    HideEndtags,
    EncloseText,
    EncloseBlockText,
    Clean,
    DropFontTags,
    LogicalEmphasis,
    DropEmptyParas,
    Word2000,
    FixBadComments,
    FixBackslash,
    InputXml,
    OutputXml,
    OutputXhtml,
    AddXmlDecl,
    AssumeXmlProcins,
    AddXmlSpace,
    NumericEntities,
    QuoteMarks,
    QuoteNbsp,
    QuoteAmpersand,
    IndentAttributes,
    WrapAttributes,
    WrapScriptLiterals,
    WrapAsp,
    WrapJste,
    WrapPhp,
    BreakBeforeBr,
    UppercaseTags,
    UppercaseAttributes,
    LiteralAttributes,
    Markup,
    Quiet,
    ShowWarnings,
    Split,
    IndentSpaces,
    Wrap,
    TabSize,
    CharEncoding,  // 0 raw, 1 ascii, 2 latin1, 3 utf8, 4 iso2022, 5 mac
    DoctypeMode,   // 0 omit, 1 auto, 2 strict, 3 loose, 4 the given public identifier
    IndentContent,
    SmartIndent,
    Count
};

enum class TidyOptKind : uint8_t { Boolean, Integer, Enumeration };

struct TidyOptInfo {
    std::string_view name;  // the editor's name ("" for the parts of "doctype" and "indent")
    TidyOptKind kind;
    int editorDefault;
    std::string_view tidyName;  // what the cleaner calls it today; "" when it has no such option
};

inline constexpr size_t kTidyOptCount = static_cast<size_t>(TidyOpt::Count);

// Tag lists of a runner, by kind.
enum TidyTagKind : int { kTidyEmptyTags = 0, kTidyInlineTags, kTidyBlockTags, kTidyPreTags };
inline constexpr int kTidyTagKinds = 4;

class TidyOptions {
  public:
    // The process's option set.
    static TidyOptions& Current();

    static const TidyOptInfo& Info(TidyOpt opt);
    // By the editor's name, "add-xml-pi" included; nullopt for any other.
    static std::optional<TidyOpt> Find(std::string_view name);

    int Get(TidyOpt opt) const { return values_[static_cast<size_t>(opt)]; }
    void Set(TidyOpt opt, int value) { values_[static_cast<size_t>(opt)] = value; }

    // Every option to the editor's default, strings absent.
    void SetToEditorDefaults();

    // The document type as the user sees it: "omit", "auto", "strict",
    // "loose", the public identifier for mode 4, "" for anything else.
    std::string DoctypeText() const;
    // Compared without regard to case; "" is "auto"; any other text is a
    // public identifier (mode 4).
    void SetDoctypeText(std::string_view text);
    const std::optional<std::string>& doctypeId() const { return doctypeId_; }

    // 0 no, 1 yes, 2 auto (indent content and smart indentation).
    int IndentChoice() const;
    void SetIndentChoice(int choice);

    // 0 to 5; a value outside that range reads as 1 (ascii).
    int EncodingChoice() const;
    void SetEncodingChoice(int choice);

    // The wrap margin as the window shows it: the cleaner's "no wrapping"
    // (the largest int) shows as 0.
    int WrapShown() const;

    // Absent unless the text holds a character other than a blank or a tab.
    void SetAltText(std::string_view text);
    const std::optional<std::string>& altText() const { return altText_; }
    const std::optional<std::string>& slideStyle() const { return slideStyle_; }
    void SetSlideStyle(std::optional<std::string> style) { slideStyle_ = std::move(style); }

    // The adjustment of dependent options the cleaner makes before a run,
    // made when the user confirms the configuration so the window shows the
    // adjusted values. The cleaner's own declaration of "o:p" for
    // "word-2000" happens at every run; AddWordInlineTag keeps it in the
    // runner's list.
    void AdjustForConsistency();

  private:
    TidyOptions() { SetToEditorDefaults(); }

    std::array<int, kTidyOptCount> values_{};
    std::optional<std::string> doctypeId_;
    std::optional<std::string> altText_;
    std::optional<std::string> slideStyle_;
};

inline constexpr int kTidyNoWrap = INT_MAX;

// The names of a tag list: split at blanks, tabs and commas, empty pieces
// skipped.
std::vector<std::string> SplitTagList(std::string_view list);

// Empties the runner's tag lists and error-file name and sets the process's
// option set to the editor's defaults.
void ResetTidyOptions(TidyRunner& runner);

// With "word-2000" on, appends "o:p" to the runner's inline tags unless the
// list names "o:p" or "O:P" already.
void AddWordInlineTag(TidyRunner& runner);
