#pragma once
// The pictures a document shows, by absolute address, decoded once: the
// bytes its browser fetched for it (which honours the download control)
// first, else local files and the module's resources. An image that cannot
// be read, or whose header announces more pixels than kMaxPixels, is kept
// as failed (no size), so layout and painting treat it as a broken image
// instead of trying again or exhausting memory.
#include <QImage>
#include <string>
#include <string_view>
#include <unordered_map>

namespace html {
class Document;
}

namespace htmlview {

class ImageCache {
  public:
    static constexpr long long kMaxPixels = 1LL << 25;

    // Null when the image cannot be had. `base` resolves relative URLs.
    const QImage* Get(std::string_view url, std::string_view base);
    void Clear() { images_.clear(); }
    // Whose fetched images to use (not owned; the layout outlives none).
    void set_document(const html::Document* document) { document_ = document; }

  private:
    const html::Document* document_ = nullptr;
    std::unordered_map<std::string, QImage> images_;
};

}  // namespace htmlview
