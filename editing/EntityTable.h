#pragma once
// The editor's table of named character references. The symbol list takes
// the reference it inserts from here, and the plain-text extraction blanks
// every reference listed. The order is fixed and is not alphabetical: the
// symbol list shows positions 0 to 3 and 5 to 99 in this sequence, so
// entries are never sorted or removed. Position 101 repeats position 70 on
// purpose.
#include <array>
#include <cstddef>
#include <string_view>

inline constexpr size_t kEntityCount = 102;

inline constexpr std::array<std::string_view, kEntityCount> EntityTable = {
    "&quot;",   "&amp;",    "&lt;",     "&gt;",     "&nbsp;",   "&Agrave;", "&agrave;", "&Aacute;",
    "&aacute;", "&Acirc;",  "&acirc;",  "&Atilde;", "&atilde;", "&Auml;",   "&auml;",   "&Aring;",
    "&aring;",  "&AElig;",  "&aelig;",  "&Ccedil;", "&ccedil;", "&ETH;",    "&eth;",    "&Egrave;",
    "&egrave;", "&Eacute;", "&eacute;", "&Ecirc;",  "&ecirc;",  "&Euml;",   "&euml;",   "&Igrave;",
    "&igrave;", "&Iacute;", "&iacute;", "&Icirc;",  "&icirc;",  "&Iuml;",   "&iuml;",   "&micro;",
    "&Ntilde;", "&ntilde;", "&Ograve;", "&ograve;", "&Oacute;", "&oacute;", "&Ocirc;",  "&ocirc;",
    "&Otilde;", "&otilde;", "&Ouml;",   "&ouml;",   "&Oslash;", "&oslash;", "&szlig;",  "&THORN;",
    "&thorn;",  "&Ugrave;", "&ugrave;", "&Uacute;", "&uacute;", "&Ucirc;",  "&ucirc;",  "&Uuml;",
    "&uuml;",   "&Yacute;", "&yacute;", "&yuml;",   "&uml;",    "&macr;",   "&acute;",  "&cedil;",
    "&iexcl;",  "&iquest;", "&middot;", "&brvbar;", "&laquo;",  "&raquo;",  "&para;",   "&sect;",
    "&copy;",   "&reg;",    "&sup1;",   "&sup2;",   "&sup3;",   "&shy;",    "&times;",  "&divide;",
    "&frac14;", "&frac12;", "&frac34;", "&ordf;",   "&ordm;",   "&not;",    "&deg;",    "&plusmn;",
    "&curren;", "&cent;",   "&pound;",  "&yen;",    "&apos;",   "&acute;",
};
