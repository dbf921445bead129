#pragma once
// Key and value names are looked up through a folded copy kept next to the
// name as created. The folding is our own fixed table, never the process
// locale, because every process sharing a database must fold a name the same
// way, today and after any library upgrade.
#include <string>
#include <string_view>

namespace registry {

// ASCII, Latin-1, Latin Extended-A, Greek, Cyrillic, Armenian and the
// full-width Latin letters lowered one code point at a time; bytes that are
// not valid UTF-8 pass through unchanged.
std::string FoldName(std::string_view name);

}  // namespace registry
