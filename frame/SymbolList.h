#pragma once
// The 99 characters of the Special toolbar's symbol list, in list order, as
// their Latin-1 codes: the entity table's characters without the
// non-breaking space and its last two entries.
#include <span>

std::span<const unsigned char> SymbolListCodes();
