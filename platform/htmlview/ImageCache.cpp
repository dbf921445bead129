/*
 * Turns an image URL into a decoded picture, keeping the outcome under its absolute form so that
 * later calls skip loading and decoding. Bytes already in the document's image store are preferred
 * over the resolver.
 */
#include "platform/htmlview/ImageCache.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/base/Utf.h"
#include "platform/html/browser/ImageStore.h"
#include "platform/htmlview/ResourceResolver.h"

namespace htmlview {

namespace {

QImage Read(QImageReader& reader) {
    const QSize size = reader.size();
    // Checked before any pixels are decoded; an image whose size the reader can't tell is refused
    // too. The product is widened first: 65536 x 65536 would wrap to 0 in 32 bits and pass.
    if (!size.isValid() ||
        static_cast<long long>(size.width()) * size.height() > ImageCache::kMaxPixels)
        return {};
    QImage image;
    if (!reader.read(&image)) return {};
    return image;
}

}  // namespace

const QImage* ImageCache::Get(std::string_view url, std::string_view base) {
    if (url.empty()) return nullptr;
    std::string key = ResourceResolver::Absolute(url, base);
    auto it = images_.find(key);
    if (it == images_.end()) {
        QImage image;
        Resource r;
        const html::ImageStore* fetched = document_ ? html::ImageStore::Of(document_) : nullptr;
        // The store is searched by the URL as written, not by the absolute key.
        if (const html::StoredImage* stored =
                fetched ? fetched->Find(base::Utf8ToUtf16(url)) : nullptr) {
            r.kind = Resource::Kind::Bytes;
            r.bytes = stored->bytes;
        } else {
            r = ResourceResolver::Resolve(url, base);
        }
        if (r.kind == Resource::Kind::File) {
            QImageReader reader(QString::fromStdString(r.path));
            image = Read(reader);
        } else if (r.kind == Resource::Kind::Bytes) {
            QByteArray bytes(r.bytes.data(), static_cast<qsizetype>(r.bytes.size()));
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            image = Read(reader);
        }
        // Failures are kept as null images, so a bad URL isn't tried again on every call.
        it = images_.emplace(std::move(key), std::move(image)).first;
    }
    return it->second.isNull() ? nullptr : &it->second;
}

}  // namespace htmlview
