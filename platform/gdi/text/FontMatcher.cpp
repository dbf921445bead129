#include "platform/gdi/text/FontMatcher.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "platform/base/Utf.h"

namespace gdi::text {
namespace {

// Folds ASCII letters only. The bytes of other UTF-8 characters pass through unchanged, so names
// that differ in the case of an accented letter stay different.
std::string Lower(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

enum class Stand { None, Sans, Serif, Mono, Symbol, Dingbats };

struct Alias {
    const char* name;
    Stand stand;
    // One of the original's bitmap faces: its glyphs have no gray levels.
    bool bitmap = false;
    // A metric-compatible family drawn in its place when installed; the
    // stand-in family otherwise.
    const char* twin = nullptr;
};

// Faces every document of the original platform may name, and the installed
// family that draws them closest (metric-compatible where one exists).
constexpr Alias kAliases[] = {
    {"arial", Stand::Sans},
    {"helvetica", Stand::Sans},
    {"ms sans serif", Stand::Sans, true},
    {"microsoft sans serif", Stand::Sans},
    {"ms shell dlg", Stand::Sans},
    {"ms shell dlg 2", Stand::Sans},
    {"system", Stand::Sans, true},
    {"tahoma", Stand::Sans},
    {"verdana", Stand::Sans},
    {"segoe ui", Stand::Sans},
    {"calibri", Stand::Sans, false, "Carlito"},
    {"calibri light", Stand::Sans, false, "Carlito"},
    {"arial narrow", Stand::Sans, false, "Liberation Sans Narrow"},
    {"century gothic", Stand::Sans, false, "URW Gothic"},
    {"times new roman", Stand::Serif},
    {"times", Stand::Serif},
    {"ms serif", Stand::Serif, true},
    {"georgia", Stand::Serif},
    {"cambria", Stand::Serif, false, "Caladea"},
    {"cambria math", Stand::Serif, false, "Caladea"},
    {"garamond", Stand::Serif},
    {"book antiqua", Stand::Serif, false, "P052"},
    {"palatino linotype", Stand::Serif, false, "P052"},
    {"palatino", Stand::Serif, false, "P052"},
    {"bookman old style", Stand::Serif, false, "URW Bookman"},
    {"century schoolbook", Stand::Serif, false, "C059"},
    {"new century schoolbook", Stand::Serif, false, "C059"},
    {"courier new", Stand::Mono},
    {"courier", Stand::Mono, true},
    {"lucida console", Stand::Mono},
    {"consolas", Stand::Mono},
    {"fixedsys", Stand::Mono, true},
    {"terminal", Stand::Mono, true},
    {"symbol", Stand::Symbol},
    {"wingdings", Stand::Dingbats},
    {"wingdings 2", Stand::Dingbats},
    {"wingdings 3", Stand::Dingbats},
    {"webdings", Stand::Dingbats},
    {"marlett", Stand::Dingbats},
};

// None shares the default branch with Sans. These names are also accepted when fontconfig answers
// with another family, so a machine without them still gets a face.
const char* StandFamily(Stand s) {
    switch (s) {
        case Stand::Serif:
        case Stand::Symbol:
            return "Liberation Serif";
        case Stand::Mono:
            return "Liberation Mono";
        case Stand::Dingbats:
            return "DejaVu Sans";
        default:
            return "Liberation Sans";
    }
}

// Compares whole names, so the caller must pass a lowercased name and the table entries must be
// lowercase too.
const Alias* AliasFor(const std::string& lowerFace) {
    for (const Alias& a : kAliases)
        if (lowerFace == a.name) return &a;
    return nullptr;
}

// The family sits in the high four bits and the pitch in the low two. Roman is tested first and
// beats a fixed pitch: 0x11 gives Serif, while 0x01 and 0x31 both give Mono and 0x22 gives Sans.
Stand FallbackFor(uint8_t pitchAndFamily) {
    uint8_t family = pitchAndFamily & 0xF0;
    if (family == kFamilyRoman) return Stand::Serif;
    if (family == kFamilyModern || (pitchAndFamily & 3) == kFixedPitch) return Stand::Mono;
    return Stand::Sans;
}

// Asks fontconfig for family/weight/slant; fills path and index, the family
// fontconfig settled on and the face's spacing.
bool Query(const std::string& family, int weight, bool italic, MatchedFace& out,
           std::string& gotFamily, int& gotSpacing) {
    FcPattern* pat = FcPatternCreate();
    if (!pat) return false;
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // fontconfig has its own weight scale, so the OpenType number (400, 700) has to be converted
    // first.
    FcPatternAddInteger(pat, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    // Both substitutions must run before the match: the first applies the configured aliases and
    // rules, the second fills in the properties still unset.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* m = FcFontMatch(nullptr, pat, &res);
    FcPatternDestroy(pat);
    if (!m) return false;
    FcChar8* file = nullptr;
    FcChar8* fam = nullptr;
    int index = 0;
    bool ok = FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch;
    if (ok) {
        // The string belongs to the pattern m, so it is copied into out before m is destroyed. On
        // failure out is left as it was.
        out.path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(m, FC_INDEX, 0, &index);
        out.index = index;
        gotFamily.clear();
        if (FcPatternGetString(m, FC_FAMILY, 0, &fam) == FcResultMatch)
            gotFamily = reinterpret_cast<const char*>(fam);
        // Many faces state no spacing. Setting the value first makes a missing property count as
        // proportional.
        gotSpacing = FC_PROPORTIONAL;
        FcPatternGetInteger(m, FC_SPACING, 0, &gotSpacing);
    }
    FcPatternDestroy(m);
    return ok;
}

using Key = std::tuple<std::string, int, bool, uint8_t, uint8_t>;

// Guards the result map and also the static lists inside Covering.
std::mutex& CacheMutex() {
    static std::mutex m;
    return m;
}

// Entries are never removed, so a font installed later does not change an answer already given.
std::map<Key, MatchedFace>& Cache() {
    static std::map<Key, MatchedFace> c;
    return c;
}

// Installed faces in fontconfig's order of preference for a style, each
// only if it adds characters the ones before it lack. Built once per style.
struct Fallback {
    MatchedFace face;
    // A counted reference of its own, taken with FcCharSetCopy, so it outlives the font set it
    // came from.
    FcCharSet* chars = nullptr;  // kept for the life of the process
};

std::vector<Fallback> SortFallbacks(bool bold, bool italic) {
    std::vector<Fallback> list;
    FcPattern* pat = FcPatternCreate();
    if (!pat) return list;
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    // The FcTrue argument asks for trimming, which drops faces that add no characters to those
    // before them.
    FcFontSet* set = FcFontSort(nullptr, pat, FcTrue, nullptr, &res);
    FcPatternDestroy(pat);
    if (!set) return list;
    for (int i = 0; i < set->nfont; ++i) {
        FcPattern* f = set->fonts[i];
        FcCharSet* cs = nullptr;
        FcChar8 *file = nullptr, *fam = nullptr;
        FcBool scalable = FcFalse;
        if (FcPatternGetCharSet(f, FC_CHARSET, 0, &cs) != FcResultMatch ||
            FcPatternGetString(f, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        // Skips a face only when it says it is not scalable; one that does not state the property
        // is kept. The FC_SCALABLE in the pattern is just a preference, so this test is still
        // needed.
        if (FcPatternGetBool(f, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) continue;
        Fallback fb;
        int index = 0;
        FcPatternGetInteger(f, FC_INDEX, 0, &index);
        fb.face.path = reinterpret_cast<const char*>(file);
        fb.face.index = index;
        if (FcPatternGetString(f, FC_FAMILY, 0, &fam) == FcResultMatch)
            fb.face.family = base::Utf8ToUtf16(reinterpret_cast<const char*>(fam));
        fb.chars = FcCharSetCopy(cs);
        list.push_back(std::move(fb));
    }
    FcFontSetDestroy(set);
    return list;
}

}  // namespace

// Returns the first face in preference order that has the character. The style only decides the
// order, so a regular face can answer a bold request when no bold one has the character.
bool FontMatcher::Covering(char32_t ch, int weight, bool italic, MatchedFace& out) {
    const bool bold = weight >= 600;
    std::lock_guard<std::mutex> lock(CacheMutex());
    static bool inited = FcInit();
    if (!inited) return false;
    static std::vector<Fallback> lists[4];
    static bool sorted[4] = {};
    // Index of the style's list: regular 0, italic 1, bold 2, bold italic 3.
    const int k = (bold ? 2 : 0) | (italic ? 1 : 0);
    if (!sorted[k]) {
        lists[k] = SortFallbacks(bold, italic);
        // Set even when the list came back empty, so the costly sort is not repeated for each
        // character.
        sorted[k] = true;
    }
    for (const Fallback& fb : lists[k]) {
        if (FcCharSetHasChar(fb.chars, ch)) {
            out = fb.face;
            return true;
        }
    }
    return false;
}

bool FontMatcher::Match(const FontRequest& req, MatchedFace& out) {
    std::string face = base::Utf16ToUtf8(req.face);
    std::string lower = Lower(face);
    // Zero or less means normal. Beyond that only the 600 threshold matters: 500 is looked up as
    // 400 and 650 as 700, which lets near weights share a map entry.
    int weight = req.weight <= 0 ? 400 : (req.weight > 1000 ? 1000 : req.weight);
    bool wantBold = weight >= 600;
    bool symbolSet = req.charSet == kSymbolCharSet;
    Key key{lower, wantBold ? 700 : 400, req.italic, symbolSet ? kSymbolCharSet : 0,
            req.pitchAndFamily};

    std::lock_guard<std::mutex> lock(CacheMutex());
    auto it = Cache().find(key);
    if (it != Cache().end()) {
        out = it->second;
        return true;
    }
    // fontconfig is started once, on the first request that gets here, and a failure is remembered
    // for the life of the process.
    static bool inited = FcInit();
    if (!inited) return false;

    const Alias* alias = AliasFor(lower);
    Stand stand = alias ? alias->stand : Stand::None;
    std::string family;
    if (stand != Stand::None) {
        family = StandFamily(stand);
    } else if (!face.empty()) {
        family = face;
    }
    MatchedFace m;
    std::string gotFamily;
    int gotSpacing = 0;
    bool found = false;
    if (alias && alias->twin)
        found = Query(alias->twin, wantBold ? 700 : 400, req.italic, m, gotFamily, gotSpacing) &&
                Lower(gotFamily) == Lower(alias->twin);
    if (!found)
        found = !family.empty() &&
                Query(family, wantBold ? 700 : 400, req.italic, m, gotFamily, gotSpacing);
    // fontconfig always answers something; an answer of another family means
    // the name is not installed, and the font mapper's pitch/family rule wins.
    if (found && stand == Stand::None && Lower(gotFamily) != lower) found = false;
    if (!found) {
        // The new stand replaces the old one because the encoding and pitch flags below are
        // derived from it. An empty face name ends up here too.
        stand = FallbackFor(req.pitchAndFamily);
        family = StandFamily(stand);
        if (!Query(family, wantBold ? 700 : 400, req.italic, m, gotFamily, gotSpacing))
            return false;
        // Here the real family is reported instead of the requested name, since the requested one
        // was not found.
        m.family = base::Utf8ToUtf16(gotFamily);
    } else {
        // Documents ask for the classic names back.
        m.family = req.face.empty() ? base::Utf8ToUtf16(gotFamily) : req.face;
    }
    // Only the first dingbat face has a translation; the others keep their codes.
    m.dingbats = stand == Stand::Dingbats && lower == "wingdings";
    m.symbolEncoding = stand == Stand::Symbol || m.dingbats;
    // A Mono stand counts as fixed pitch even if the matched file does not declare its spacing.
    m.fixedPitch = gotSpacing == FC_MONO || stand == Stand::Mono;
    m.bitmapFace = alias && alias->bitmap;
    // Only successes are stored; a request that found nothing asks fontconfig again next time.
    Cache().emplace(key, m);
    out = m;
    return true;
}

}  // namespace gdi::text
