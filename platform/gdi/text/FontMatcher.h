#pragma once
#include <string>

#include "platform/gdi/text/FontRequest.h"

namespace gdi::text {

// A font file chosen for a request, and what has to be made up because the
// family has no such style.
struct MatchedFace {
    std::string path;
    int index = 0;
    std::u16string family;  // what GetTextFaceW reports
    // Set when the face is realized, from the file itself: styles it lacks.
    bool syntheticBold = false;
    bool syntheticItalic = false;
    // The request named a symbol face: characters are in that face's private
    // encoding and are translated to Unicode before the glyph lookup.
    bool symbolEncoding = false;
    // Which private encoding: the mathematical symbol face's, or the dingbats'.
    bool dingbats = false;
    bool fixedPitch = false;
    // The request named a face the original draws from bitmaps (System,
    // Courier, MS Sans Serif...): the stand-in is drawn without gray levels.
    bool bitmapFace = false;
};

// Maps a logical font's face name, weight, slant, character set and pitch to an
// installed file through fontconfig. The classic faces map to their
// metric-compatible stand-ins; an unknown name falls back by pitch and family,
// as the original font mapper does, never to nothing. Results are memoised;
// safe to call from several threads.
class FontMatcher {
  public:
    // False only when no font at all is installed.
    static bool Match(const FontRequest& req, MatchedFace& out);
    // An installed face that draws `ch`, of the weight and slant asked for as
    // far as one exists: the font the platform links in for characters the
    // chosen face lacks. False when no installed face has the character.
    static bool Covering(char32_t ch, int weight, bool italic, MatchedFace& out);
};

}  // namespace gdi::text
