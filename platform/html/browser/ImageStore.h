#pragma once
// The images a page's browser fetched for it (when its download control
// has DLCTL_DLIMAGES), kept with the document so the view can draw them:
// each by the resolved address an element's attribute names, with its bytes
// and media type. The view reads; only the browser writes, before the
// document reaches the UI thread.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/html/browser/Address.h"
#include "platform/html/dom/Document.h"

namespace html {

struct StoredImage {
    std::string bytes;
    std::string mediaType;  // from the server; empty for files
};

class ImageStore final : public DocumentAttachment {
  public:
    // The document's store, or null when its browser fetched no images.
    static const ImageStore* Of(const Document* document);
    // The image an attribute value (an IMG's src, say) stands for: the
    // reference is resolved against the document's address. Null when it
    // was not fetched (or could not be).
    const StoredImage* Find(std::u16string_view reference) const;
    size_t size() const { return images_.size(); }

    // The browser's side: the addresses a page's images come from
    // (IMG and image INPUT src, background attributes), each once, in
    // document order, at most `limit` of them.
    static std::vector<Address> References(const Document* document, const Address& base,
                                           size_t limit);
    static ImageStore& Attach(Document* document, const Address& base);
    void Add(const Address& address, StoredImage image);

  private:
    explicit ImageStore(Address base) : base_(std::move(base)) {}

    Address base_;
    std::map<std::u16string, StoredImage> images_;  // by resolved address
};

}  // namespace html
