#pragma once
// The document's words for the spell checkers: the markup with its script,
// style and comment blocks, the references of EntityTable and every tag
// turned into single spaces, line feeds into spaces, "[endif]" into a space,
// and runs of spaces collapsed. The checkers split the result at single
// spaces and check each piece as a word, so it keeps no positions and no
// structure.
//
// The steps are defined as "replace the first match, then look again from
// the beginning"; every replacement is a space, which no marker contains, so
// no match can start before the point just replaced and one forward scan per
// step gives the same text in linear time.
#include <string>
#include <string_view>

// The text transformation itself, on markup in the narrow encoding (UTF-8).
std::string PlainTextOfMarkup(std::string_view markup);

// The words of the current document: the whole-document read of the engine
// operations (the root element's inner HTML, head and body) through
// PlainTextOfMarkup. Empty when the engine is not ready or the read fails,
// which the checkers take as a document without words.
std::string ExtractPlainText();
