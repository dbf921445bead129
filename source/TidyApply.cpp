/*
 * Copies an option set into a cleaner document by option name, carrying on after a refusal so that
 * one call gathers them all. A loop handles the options that map one to one; doctype, indentation
 * and ALT text follow with rules of their own.
 */
#include "source/TidyApply.h"

#include "source/TidyOptions.h"

namespace {

// Indexed by EncodingChoice(), so the order must match the option buttons of the encoding page:
// choice 3 is "utf8".
constexpr const char* kEncodingNames[] = {"raw", "ascii", "latin1", "utf8", "iso2022", "mac"};
// "loose" is the old name of "transitional".
constexpr const char* kDoctypeNames[] = {"omit", "auto", "strict", "transitional"};

}  // namespace

bool ApplyTidyOptions(const TidyOptions& options, TidyDoc doc, std::vector<std::string>* refused) {
    bool ok = true;
    auto set = [&](const char* name, const std::string& value) {
        if (tidyOptParseValue(doc, name, value.c_str())) return;
        ok = false;
        if (refused) refused->push_back(name);
    };
    for (size_t i = 0; i < kTidyOptCount; ++i) {
        const auto opt = static_cast<TidyOpt>(i);
        const TidyOptInfo& info = TidyOptions::Info(opt);
        if (info.tidyName.empty() || opt == TidyOpt::DoctypeMode || opt == TidyOpt::IndentContent)
            continue;
        const std::string name(info.tidyName);
        const int value = options.Get(opt);
        switch (info.kind) {
            case TidyOptKind::Boolean:
                set(name.c_str(), value ? "yes" : "no");
                break;
            case TidyOptKind::Integer:
                set(name.c_str(), std::to_string(value));
                break;
            case TidyOptKind::Enumeration:  // "char-encoding"
                set(name.c_str(), kEncodingNames[options.EncodingChoice()]);
                break;
        }
    }
    static constexpr const char* kIndent[] = {"no", "yes", "auto"};
    // Smart indentation implies indented content, as the cleaner's own
    // adjustment has it.
    const int indent = options.Get(TidyOpt::SmartIndent) ? 2 : options.IndentChoice();
    set("indent", kIndent[indent]);

    const int mode = options.Get(TidyOpt::DoctypeMode);
    // Mode 4 takes the identifier from doctypeId(), or an empty one when none is set. Modes 0 to 3
    // index the table, and a value outside it, such as 7, becomes "auto".
    if (mode == 4) {
        set("doctype", "user");
        if (!tidyOptSetValue(doc, TidyDoctype, options.doctypeId().value_or("").c_str())) {
            ok = false;
            if (refused) refused->push_back("doctype");
        }
    } else {
        set("doctype", kDoctypeNames[mode >= 0 && mode <= 3 ? mode : 1]);
    }
    if (options.altText()) set("alt-text", *options.altText());

    // This has to come after the loop, because Tidy's "char-encoding" sets the input encoding
    // along with the output one.
    if (tidySetInCharEncoding(doc, "utf8") != 0) {
        ok = false;
        if (refused) refused->push_back("input-encoding");
    }
    return ok;
}
