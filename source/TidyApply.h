#pragma once
// Hands the editor's option set to a cleaner document. Kept apart from
// TidyOptions.h because the cleaner's header brings C names (yes, no, the
// option identifiers) that the rest of the editor should not see.
#include <string>
#include <vector>

#include <tidy/tidy.h>

class TidyOptions;

// Sets every option the cleaner knows by its name today ("hide-endtags" as
// "omit-optional-tags"; "drop-font-tags", "split" and "slide-style" passed
// over), then makes the input encoding UTF-8: the editor's narrow strings,
// and so the files it hands over, are UTF-8 whatever "char-encoding" says
// about the output. False, with the names the cleaner refused in
// *refused, when any was refused.
bool ApplyTidyOptions(const TidyOptions& options, TidyDoc doc,
                      std::vector<std::string>* refused = nullptr);
