#include "platform/gdi/text/FontEntry.h"

#include <algorithm>

namespace gdi::text {
namespace {

// Realizations kept per font; older ones are dropped first.
constexpr size_t kMaxRealized = 16;
// Entries kept for the requests used last, so a font made again (each
// playback of a metafile makes its own) finds its match, its realizations
// and their glyph images.
constexpr size_t kMaxRecent = 64;

std::mutex& AttachMutex() {
    static std::mutex m;
    return m;
}

// Most recent last. Guarded by AttachMutex(). Never destroyed: the faces
// its fonts hold close with FreeType, which may be gone before it at exit.
std::vector<std::shared_ptr<FontEntry>>& Recent() {
    static auto* recent = new std::vector<std::shared_ptr<FontEntry>>;
    return *recent;
}

}  // namespace

FontRequest SpecFromLog(const LOGFONTW& lf) {
    FontRequest s;
    // The scan stops at the array's end even when there is no terminator.
    size_t n = 0;
    while (n < LF_FACESIZE && lf.lfFaceName[n]) ++n;
    s.face.assign(lf.lfFaceName, lf.lfFaceName + n);
    s.height = lf.lfHeight;
    s.width = lf.lfWidth;
    s.escapement = lf.lfEscapement;
    s.orientation = lf.lfOrientation;
    s.weight = lf.lfWeight;
    s.italic = lf.lfItalic != 0;
    s.underline = lf.lfUnderline != 0;
    s.strikeOut = lf.lfStrikeOut != 0;
    s.charSet = lf.lfCharSet;
    s.quality = lf.lfQuality;
    s.pitchAndFamily = lf.lfPitchAndFamily;
    return s;
}

std::shared_ptr<FontEntry> FontEntry::Of(Font& font) {
    std::lock_guard<std::mutex> lock(AttachMutex());
    if (font.cache) return std::static_pointer_cast<FontEntry>(font.cache);
    const FontRequest request = SpecFromLog(font.log);
    auto& recent = Recent();
    for (size_t i = recent.size(); i-- > 0;) {
        if (recent[i]->request_ == request) {
            auto e = recent[i];
            recent.erase(recent.begin() + ptrdiff_t(i));
            recent.push_back(e);
            font.cache = e;
            return e;
        }
    }
    auto e = std::make_shared<FontEntry>();
    e->request_ = request;
    if (!FontMatcher::Match(e->request_, e->face_)) return nullptr;
    font.cache = e;
    if (recent.size() >= kMaxRecent) recent.erase(recent.begin());
    recent.push_back(e);
    return e;
}

std::shared_ptr<RealizedFont> FontEntry::Realize(const RealizeParams& params) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (size_t i = 0; i < realized_.size(); ++i) {
        if (realized_[i]->Params() == params) {
            auto rf = realized_[i];
            // Most recent last.
            realized_.erase(realized_.begin() + ptrdiff_t(i));
            realized_.push_back(rf);
            return rf;
        }
    }
    auto rf = RealizedFont::Create(face_, request_, params);
    if (!rf) return nullptr;
    // The front is the one unused for longest; a caller still holding it keeps it alive.
    if (realized_.size() >= kMaxRealized) realized_.erase(realized_.begin());
    realized_.push_back(rf);
    return rf;
}

}  // namespace gdi::text
