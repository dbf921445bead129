#pragma once
#include <memory>
#include <mutex>
#include <vector>

#include "platform/gdi/Font.h"
#include "platform/gdi/text/FontMatcher.h"
#include "platform/gdi/text/RealizedFont.h"

namespace gdi::text {

FontRequest SpecFromLog(const LOGFONTW& lf);

// What the text layer keeps behind a font object (in Font::cache): the
// matched face and the sizes it has been realized at. The LOGFONTW never
// changes after creation, so the match is made once; font objects of the
// same request share one entry while it is among the recently used.
class FontEntry {
  public:
    // The entry of `font`, made on first use. Null when no face can be found.
    static std::shared_ptr<FontEntry> Of(Font& font);

    const FontRequest& Request() const { return request_; }
    const MatchedFace& Face() const { return face_; }
    // The font at these device parameters (cached; a handful per font).
    std::shared_ptr<RealizedFont> Realize(const RealizeParams& params);

  private:
    FontRequest request_;
    MatchedFace face_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<RealizedFont>> realized_;
};

}  // namespace gdi::text
