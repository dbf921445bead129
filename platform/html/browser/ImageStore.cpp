/*
 * Gathers the image addresses a document names and keeps the fetched bytes attached to it, keyed
 * by resolved URL. References walks the tree to list what to fetch, Attach hangs an empty store on
 * the document, and Add fills it; later Of recovers the store and Find resolves a reference to the
 * same key. A lookup therefore needs the base that References was given.
 */
#include "platform/html/browser/ImageStore.h"

#include <set>

namespace html {
namespace {

// Only its address matters: it identifies the attachment, so Of may cast what it finds back to
// ImageStore.
const char kKey = 0;

// The attribute of `e` that names an image, or null.
const std::u16string* ImageReference(const Element* e) {
    if (e->ns() != Namespace::Html) return nullptr;
    if (e->Is(TAGID_IMG)) return e->GetAttribute(u"src");
    if (e->Is(TAGID_INPUT) && EqualsIgnoringCase(e->AttributeOr(u"type"), u"image"))
        return e->GetAttribute(u"src");
    if (e->Is(TAGID_BODY) || e->Is(TAGID_TABLE) || e->Is(TAGID_TD) || e->Is(TAGID_TH))
        return e->GetAttribute(u"background");
    return nullptr;
}

}  // namespace

const ImageStore* ImageStore::Of(const Document* document) {
    return document ? static_cast<const ImageStore*>(document->attachment(&kKey)) : nullptr;
}

const StoredImage* ImageStore::Find(std::u16string_view reference) const {
    auto resolved = base_.Resolve(reference);
    if (!resolved) return nullptr;
    auto it = images_.find(resolved->url);
    return it == images_.end() ? nullptr : &it->second;
}

std::vector<Address> ImageStore::References(const Document* d, const Address& base, size_t limit) {
    std::vector<Address> out;
    std::set<std::u16string> seen;
    for (const Node* n = d->firstChild(); n && out.size() < limit; n = n->NextInOrder(d)) {
        const Element* e = AsElement(n);
        const std::u16string* ref = e ? ImageReference(e) : nullptr;
        if (!ref) continue;
        auto resolved = base.Resolve(*ref);
        // A repeated url fails the insert, so two IMGs with one src yield one address;
        // unresolvable references don't count toward the limit.
        if (resolved && seen.insert(resolved->url).second) out.push_back(std::move(*resolved));
    }
    return out;
}

ImageStore& ImageStore::Attach(Document* d, const Address& base) {
    auto* store = new ImageStore(base);
    d->set_attachment(&kKey, std::unique_ptr<DocumentAttachment>(store));
    return *store;
}

void ImageStore::Add(const Address& address, StoredImage image) {
    images_[address.url] = std::move(image);
}

}  // namespace html
