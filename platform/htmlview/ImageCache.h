#pragma once
// The pictures a document shows, by absolute address, decoded once. An
// image that cannot be read, or whose header announces more pixels than
// kMaxPixels, is kept as failed (no size), so layout and painting treat it
// as a broken image instead of trying again or exhausting memory.
#include <QImage>
#include <string>
#include <string_view>
#include <unordered_map>

namespace htmlview {

class ImageCache {
  public:
    static constexpr long long kMaxPixels = 1LL << 25;

    // Null when the image cannot be had. `base` resolves relative URLs.
    const QImage* Get(std::string_view url, std::string_view base);
    void Clear() { images_.clear(); }

  private:
    std::unordered_map<std::string, QImage> images_;
};

}  // namespace htmlview
